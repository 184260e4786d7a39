#include "command_line.h"
#include "editing/font_registry.h"
#include "main_window.h"
#include "preview_window.h"
#include "version.h"

#include <QApplication>
#include <QGuiApplication>

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    if (tesmo::isCommandLineVerb(arguments)) {
        // A verb draws into pictures only: it needs no display.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        tesmo::registerBundledFonts();
        return tesmo::runCommandLine(arguments);
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tesmo"));
    QApplication::setApplicationVersion(QStringLiteral(TESMO_VERSION));
    tesmo::registerBundledFonts();

    tesmo::TForm1 form1;
    auto* form2 = new tesmo::TForm2(&form1);
    auto* form3 = new tesmo::TForm3(form1.versionText(), &form1);
    form1.attachWindows(form2, form3);
    form1.show();
    return app.exec();
}
