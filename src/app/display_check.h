#pragma once

#include <QString>

namespace tesmo {

// Whether the designer's windows have somewhere to show; the toolkit aborts
// when it finds no display, so this is asked before it starts. A platform
// named outright (offscreen, say) and a Wayland display are trusted; an X
// display on this machine must take a connection.
bool hasDisplay();

// Whether the X display named by `display` (":1", "unix:1.0") takes a
// connection on its socket in `socketDir`, as a file or in the abstract
// namespace where X servers listen too. A display on another host is
// trusted; a name that is no display is not.
bool xDisplayReachable(const QString& display, const QString& socketDir);

} // namespace tesmo
