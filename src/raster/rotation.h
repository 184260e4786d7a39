#pragma once

#include "canvas/progress.h"

#include <QImage>

#include <vector>

namespace tesmo {

// The memory of a rotation, kept by the caller from one to the next so that
// it is not asked of the system each time: `rimage`, which keeps the raster
// as it was, a map of where the raster holds ink, and the canvas on which
// the turned picture is painted piece by piece.
struct RotationScratch {
    QImage rimage;
    std::vector<quint8> inkedPieces;
    std::vector<QRgb> canvas;
};

// Turns the raster about its centre by whole degrees, clockwise for a
// positive angle (y runs down). Each inked pixel is carried forward to its
// nearest new place, columns outer and rows inner, later pixels overwriting
// earlier ones; where a run of one colour goes on to the right, the pixel
// right of the new place is painted too, which closes most of the gaps that
// forward mapping leaves. Places outside the raster are dropped; the rest
// turns white. Shows "Поворот печати: k%" and clears it at the end.
// Afterwards scratch.rimage holds the raster as it was.
void rotateRaster(QImage& raster, RotationScratch& scratch, int degrees, ProgressSink* progress);

} // namespace tesmo
