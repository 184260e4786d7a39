#include "app/display_check.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace tesmo;

namespace {

// A local socket that listens at `path`, as an X server's does, and never
// accepts: after the first connection its queue is full, as a busy server's.
class ListeningSocket {
public:
    explicit ListeningSocket(const QByteArray& path)
        : fd_(::socket(AF_UNIX, SOCK_STREAM, 0))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        listening_ = fd_ >= 0
                     && ::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0
                     && ::listen(fd_, 1) == 0;
    }
    ~ListeningSocket() { ::close(fd_); }
    bool listening() const { return listening_; }

private:
    int fd_;
    bool listening_ = false;
};

} // namespace

// A display named in DISPLAY whose server is gone must not start the
// designer: the toolkit would abort on it.
TEST(DisplayCheck, AnXDisplayCountsOnlyWhenItsSocketTakesAConnection)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const ListeningSocket server(QFile::encodeName(dir.filePath(QStringLiteral("X5"))));
    ASSERT_TRUE(server.listening());

    struct Case {
        const char* display;
        bool reachable;
    };
    const Case cases[] = {
        {":5", true},          {":5.0", true}, {"unix:5", true}, {":6", false},
        {"otherhost:0", true}, // another machine's display is taken on trust
        {"", false},           {":", false},   {"5", false},     {":five", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(xDisplayReachable(QString::fromLatin1(c.display), dir.path()), c.reachable) << c.display;
}
