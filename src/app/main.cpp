#include "cli/command_line.h"
#include "display_check.h"
#include "editing/font_registry.h"
#include "main_window.h"
#include "preview_window.h"
#include "private_temp_dir.h"
#include "quit_on_signal.h"
#include "version.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

QtMessageHandler toolkitHandler = nullptr;

// Headless runs have no session runtime directory, which the toolkit notes
// on every start: noise for a command-line user, so that note alone is dropped.
void withoutRuntimeDirNote(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    toolkitHandler(type, context, message);
}

} // namespace

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    if (tesmo::isCommandLineVerb(arguments)) {
        // A verb draws into pictures only: it needs no display.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        toolkitHandler = qInstallMessageHandler(withoutRuntimeDirNote);
        QGuiApplication app(argc, argv);
        tesmo::registerBundledFonts();
        return tesmo::runCommandLine(arguments);
    }
    if (const std::optional<int> answered = tesmo::answerWithoutDesigner(arguments, tesmo::hasDisplay()))
        return *answered;

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tesmo"));
    QApplication::setApplicationVersion(QStringLiteral(TESMO_VERSION));
    // The toolkit's own dialogs and messages speak Russian, as the designer does.
    QTranslator qtRussian;
    if (qtRussian.load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtRussian);
    tesmo::registerBundledFonts();

    tesmo::TForm1 form1;
    auto* form2 = new tesmo::TForm2(&form1);
    auto* form3 = new tesmo::TForm3(form1.versionText(), &form1);
    form1.attachWindows(form2, form3);
    form1.show();
    tesmo::quitOnTerminationSignals([&form1] { form1.keepForRecovery(); });
    tesmo::keepOnExit([&form1] { form1.keepForRecovery(); });
    // What designers that are gone left behind: their temporary folders go,
    // their unsaved designs are offered before a design named here opens.
    tesmo::removeLeftTempDirs();
    form1.startUpLater(tesmo::designFileArgument(arguments));
    const int status = app.exec();
    tesmo::keepOnExit({});
    return status;
}
