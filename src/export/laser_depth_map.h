#pragma once

#include <QImage>
#include <QString>

namespace tesmo {

// A die for a laser engraver, which burns rubber the deeper the darker a
// pixel is: a greyscale depth map, inverted (the printing surface white,
// the ground black) and mirrored, every printing element standing on a
// sloped shoulder so that fine lines do not bend under the press.

// Black is the floor of the relief, this deep below the printing surface:
// the engraver's depth is set for it.
constexpr double LaserReliefMm = 1.0;
// Round the die: a white margin (nothing burnt) with a black cut line at
// the die's edge, for the knife or the laser's cut.
constexpr double LaserMarginMm = 1.0;
constexpr double LaserCutLineMm = 0.1;
constexpr int MinLaserDpi = 500;
constexpr int MaxLaserDpi = 1200;

struct LaserDie {
    int dpi = 1000;
    double shoulderMm = 0.5;       // how far the shoulder widens beyond an element's edge
    double shoulderAngleDeg = 60;  // its slope from the printing surface's plane
};

// The depth map of a raster whose side covers sealSizeMm: the seal's square
// at `dpi` (every pixel that is not white is ink, at full height), mirrored
// left to right; beyond an element's edge the surface falls at the
// shoulder's angle for the shoulder's width, then to the floor. Grey level
// 255 is the surface, 0 the floor; the margin and cut line round it. The
// picture records its density, so that it has the seal's true size.
QImage laserDepthMap(const QImage& raster, int sealSizeMm, const LaserDie& die);

// The depth map written as a PNG at `path`, replacing the file only once the
// new one is complete. Returns an error text, empty on success.
QString saveLaserDepthMap(const QImage& raster, int sealSizeMm, const LaserDie& die, const QString& path);

} // namespace tesmo
