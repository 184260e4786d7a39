#pragma once

#include "canvas/progress.h"

#include <QImage>

namespace tesmo {

// Inverts every pixel (r, g, b) to (255 - r, 255 - g, 255 - b): the white
// ground turns black. Shows "Негатив: k%" and clears it at the end.
void negative(QImage& raster, ProgressSink* progress);

} // namespace tesmo
