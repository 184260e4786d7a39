#include "app/main_window.h"
#include "app/quit_on_signal.h"
#include "ui/message_boxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>

using namespace tesmo;

TEST(QuitOnSignal, TerminationInterruptAndHangUpEndTheEventLoop)
{
    quitOnTerminationSignals();
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        QTimer::singleShot(0, [signal] { std::raise(signal); });
        QTimer stuck; // ends the loop with another status should the signal not
        stuck.setSingleShot(true);
        QObject::connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        stuck.start(10000);
        EXPECT_EQ(QCoreApplication::exec(), 0) << signal;
    }
}

// The design named on the command line opens once the event loop runs; a
// signal that comes while its error box shows still ends the designer.
TEST(QuitOnSignal, EndsTheDesignerWhileTheErrorBoxOfItsDesignShows)
{
    quitOnTerminationSignals();
    const MessageSink previousSink = setMessageSink({}); // the real box
    TForm1 form1;
    form1.show();
    form1.startUpLater(QStringLiteral("/nonexistent/bad.t80"));
    bool boxShown = false;
    QTimer::singleShot(0, [&boxShown] {
        boxShown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr;
        std::raise(SIGTERM);
    });
    QTimer stuck; // ends the loop with another status should the signal not
    stuck.setSingleShot(true);
    QObject::connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    stuck.start(10000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(boxShown);
    setMessageSink(previousSink);
}
