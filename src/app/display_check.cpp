#include "display_check.h"

#include <QRegularExpression>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace tesmo {

namespace {

// Connects to a local socket at `path`, in the abstract namespace when
// `abstract`; true when something listens there.
bool socketListens(const QByteArray& path, bool abstract)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const size_t offset = abstract ? 1 : 0; // an abstract name starts with a zero byte
    if (size_t(path.size()) + offset >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path + offset, path.constData(), size_t(path.size()));
    // Without waiting: a server whose queue of connections is full is there
    // all the same.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    const socklen_t length = socklen_t(offsetof(sockaddr_un, sun_path) + offset + size_t(path.size()));
    const bool connected
        = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0 || errno == EAGAIN;
    ::close(fd);
    return connected;
}

} // namespace

bool xDisplayReachable(const QString& display, const QString& socketDir)
{
    static const QRegularExpression name(QStringLiteral("^([^:]*):(\\d+)(\\.\\d+)?$"));
    const QRegularExpressionMatch match = name.match(display);
    if (!match.hasMatch())
        return false;
    const QString host = match.captured(1);
    if (!host.isEmpty() && host != QLatin1String("unix"))
        return true;
    const QByteArray path = (socketDir + QStringLiteral("/X") + match.captured(2)).toLocal8Bit();
    return socketListens(path, false) || socketListens(path, true);
}

bool hasDisplay()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return true;
    return xDisplayReachable(qEnvironmentVariable("DISPLAY"), QStringLiteral("/tmp/.X11-unix"));
}

} // namespace tesmo
