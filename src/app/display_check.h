#pragma once

#include <QString>

namespace tesmo {

// Whether the designer's windows have somewhere to show; the toolkit aborts
// when it cannot reach its display, so this is asked before it starts, and
// the display is tried as the toolkit will use it. A platform other than X
// named outright (offscreen, say) is trusted; a Wayland display counts where
// the toolkit has its Wayland platform and the display's socket listens;
// else the X display must take a connection.
bool hasDisplay();

// Whether the X display named by `display` (":1", "unix:1.0", "host:10.0")
// takes a connection and answers it, as the toolkit's X platform connects:
// over a local socket or the network, with the user's authority. A name
// that is no display is not reachable.
bool xDisplayReachable(const QString& display);

} // namespace tesmo
