#pragma once

#include "export/laser_depth_map.h"

#include <QString>

#include <optional>

class QCommandLineParser;

namespace tesmo {

// --laser, --dpi 500…1200 and --shoulder MM[,ANGLE] of tesmo render: the
// die for a laser engraver, as a greyscale depth map.
void addLaserOptions(QCommandLineParser& parser);

// Reads them: nothing without --laser (and --dpi or --shoulder then refused).
// Returns an error text naming the option, or an empty one.
QString readLaserOptions(const QCommandLineParser& parser, std::optional<LaserDie>& die);

} // namespace tesmo
