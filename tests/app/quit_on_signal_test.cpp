#include "app/quit_on_signal.h"

#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>

using namespace tesmo;

TEST(QuitOnSignal, TerminationAndInterruptEndTheEventLoop)
{
    quitOnTerminationSignals();
    for (const int signal : {SIGTERM, SIGINT}) {
        QTimer::singleShot(0, [signal] { std::raise(signal); });
        QTimer stuck; // ends the loop with another status should the signal not
        stuck.setSingleShot(true);
        QObject::connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        stuck.start(10000);
        EXPECT_EQ(QCoreApplication::exec(), 0) << signal;
    }
}
