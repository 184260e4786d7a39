#include "editing/font_registry.h"

#include <gtest/gtest.h>

// Core tests run on a QGuiApplication, so that a window leaking into the
// core fails to link; window tests get a QApplication.
#ifdef TESMO_WINDOW_TESTS
#include <QApplication>
using TestApplication = QApplication;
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
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
