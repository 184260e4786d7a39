#pragma once

#include "canvas/progress.h"

#include <QImage>

namespace tesmo {

// Turns the raster about its centre by whole degrees, clockwise for a
// positive angle (y runs down). Each inked pixel is carried forward to its
// nearest new place, columns outer and rows inner, later pixels overwriting
// earlier ones; where a run of one colour goes on to the right, the pixel
// right of the new place is painted too, which closes most of the gaps that
// forward mapping leaves. Places outside the raster are dropped; the rest
// turns white. Shows "Поворот печати: k%" and clears it at the end.
// Afterwards `rimage` holds the raster as it was.
void rotateRaster(QImage& raster, QImage& rimage, int degrees, ProgressSink* progress);

} // namespace tesmo
