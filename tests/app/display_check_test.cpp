#include "app/display_check.h"
#include "scoped_environment.h"

#include <QProcess>
#include <gtest/gtest.h>

using namespace tesmo;

namespace {

// A real X server on a display number of its own choosing, for the life of
// the object; it stays up between connections (by default it resets after
// each client, refusing connections meanwhile).
class XServer {
public:
    XServer()
    {
        server_.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                               QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                                               QStringLiteral("-noreset")});
        if (server_.waitForStarted() && server_.waitForReadyRead(30000))
            display_ = QStringLiteral(":") + QString::fromLatin1(server_.readLine().trimmed());
    }
    ~XServer()
    {
        server_.terminate();
        server_.waitForFinished();
    }
    QString display() const { return display_; } // empty when it did not start

private:
    QProcess server_;
    QString display_;
};

} // namespace

// The designer starts only on a display that the toolkit can reach: a name
// that reaches no server, on this machine or over the network (a broken
// ssh -X forward), would make the toolkit abort.
TEST(DisplayCheck, AnXDisplayCountsOnlyWhenItsServerAnswers)
{
    const XServer server;
    ASSERT_FALSE(server.display().isEmpty()) << "Xvfb did not start";
    const QString number = server.display().mid(1);
    struct Case {
        QString display;
        bool reachable;
    };
    const Case cases[] = {
        {server.display(), true},
        {server.display() + QStringLiteral(".0"), true},
        {QStringLiteral("unix:") + number, true},
        {QStringLiteral(":4999"), false},          // no server there
        {QStringLiteral("127.0.0.1:33"), false},   // nothing listens on its port
        {QStringLiteral("localhost:10.0"), false}, // a forward that is gone
        {QString(), false},
        {QStringLiteral(":"), false},
        {QStringLiteral("5"), false},
        {QStringLiteral(":five"), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(xDisplayReachable(c.display), c.reachable) << c.display.toStdString();

    // The toolkit here draws through X: a Wayland name left over from
    // another session does not stand in for it.
    const struct {
        const char* platform;
        QString display;
        const char* wayland;
        bool has;
    } environments[] = {
        {"", server.display(), "", true},
        {"", QStringLiteral(":4999"), "wayland-0", false},
        {"xcb", QStringLiteral(":4999"), "", false},
        {"offscreen", QString(), "", true},
    };
    for (const auto& e : environments) {
        SCOPED_TRACE(e.platform);
        SCOPED_TRACE(e.display.toStdString());
        const ScopedEnvironment platform("QT_QPA_PLATFORM", QString::fromLatin1(e.platform));
        const ScopedEnvironment display("DISPLAY", e.display);
        const ScopedEnvironment wayland("WAYLAND_DISPLAY", QString::fromLatin1(e.wayland));
        EXPECT_EQ(hasDisplay(), e.has);
    }
}
