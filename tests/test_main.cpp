#include "editing/font_registry.h"

#include <gtest/gtest.h>

// Core tests run on a QGuiApplication, so that a window leaking into the
// core fails to link; window tests get a QApplication.
#ifdef TESMO_WINDOW_TESTS
#include "ui/message_boxes.h"
#include "ui/user_settings.h"

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
using TestApplication = QApplication;

namespace {

// Each test starts from a user who has set nothing: a size or a folder
// remembered by one test does not reach the next.
class FreshSettings : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { tesmo::userSettings()->clear(); }
};

} // namespace
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TestApplication app(argc, argv);
    tesmo::registerBundledFonts();
#ifdef TESMO_WINDOW_TESTS
    // The designer's settings go to a folder of the run's own, never to
    // the user's.
    const QTemporaryDir settingsDir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    // So do the designs kept for recovery after a crash.
    qputenv("XDG_DATA_HOME", QFile::encodeName(settingsDir.filePath(QStringLiteral("data"))));
    // No test waits on the question about unsaved changes: a window closed
    // or replaced at a test's end drops its changes. Tests of the question
    // answer it themselves.
    tesmo::setSaveChangesAnswerer([](const QString&) { return tesmo::SaveChoice::Discard; });
#endif
    ::testing::InitGoogleTest(&argc, argv);
#ifdef TESMO_WINDOW_TESTS
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshSettings);
#endif
    return RUN_ALL_TESTS();
}
