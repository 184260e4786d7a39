#pragma once

#include <QImage>
#include <QPoint>
#include <QRgb>

namespace tesmo {

// Paints in `colour` every pixel that has the colour of the seed and is
// connected to it through its four neighbours. A seed outside the raster
// fills nothing.
void floodFill(QImage& raster, QPoint seed, QRgb colour);

} // namespace tesmo
