#include "display_check.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace tesmo {

namespace {

// Connects to a local socket at `path`; true when something listens there.
bool socketListens(const QByteArray& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (size_t(path.size()) >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    // Without waiting: a server whose queue of connections is full is there
    // all the same.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    const bool connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0
                           || errno == EAGAIN;
    ::close(fd);
    return connected;
}

bool waylandPlatformInstalled()
{
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    return !platforms.entryList({QStringLiteral("libqwayland*")}, QDir::Files).isEmpty();
}

// The Wayland display's socket: WAYLAND_DISPLAY as a path, or a name in the
// session's runtime folder.
bool waylandDisplayReachable(const QString& display)
{
    if (display.isEmpty())
        return false;
    const QString path = QDir::isAbsolutePath(display)
                             ? display
                             : QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).filePath(display);
    return socketListens(QFile::encodeName(path));
}

} // namespace

bool xDisplayReachable(const QString& display)
{
    // An empty name would make the library read DISPLAY itself.
    if (display.isEmpty())
        return false;
    xcb_connection_t* connection = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    const bool reachable = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return reachable;
}

bool hasDisplay()
{
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    const bool x = platform.isEmpty() || platform.startsWith(QLatin1String("xcb"));
    const bool wayland = platform.isEmpty() || platform.startsWith(QLatin1String("wayland"));
    if (!x && !wayland)
        return true; // offscreen, a VNC server ...: the user's word
    if (wayland && waylandPlatformInstalled() && waylandDisplayReachable(qEnvironmentVariable("WAYLAND_DISPLAY")))
        return true;
    return x && xDisplayReachable(qEnvironmentVariable("DISPLAY"));
}

} // namespace tesmo
