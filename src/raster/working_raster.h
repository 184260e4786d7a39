#pragma once

#include "canvas/progress.h"
#include "document/seal_document.h"

#include <QByteArray>

namespace tesmo {

// The smallest and largest side of the working raster.
constexpr int MinRasterSide = 250;
constexpr int MaxRasterSide = 2800;

// Renders the seal in create mode into a new working raster of side x side
// pixels, with its progress, and marks the raster created. False, with the
// raster unchanged, when there is no outline to draw.
bool renderWorkingRaster(SealDocument& doc, int side, ProgressSink* progress);

// The design as a new creation would draw it: its parameter file without
// the settings of the raster page itself (resolution, angle, wear strokes,
// the sheet), which finish or place the raster but do not change what
// "Создать" draws. The raster page keeps the stamp of each creation, to
// tell when the design has changed since.
QByteArray rasterSourceStamp(const SealDocument& doc);

} // namespace tesmo
