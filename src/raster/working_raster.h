#pragma once

#include "canvas/progress.h"
#include "document/seal_document.h"

namespace tesmo {

// The smallest and largest side of the working raster.
constexpr int MinRasterSide = 250;
constexpr int MaxRasterSide = 2800;

// Renders the seal in create mode into a new working raster of side x side
// pixels, with its progress, and marks the raster created. False, with the
// raster unchanged, when there is no outline to draw.
bool renderWorkingRaster(SealDocument& doc, int side, ProgressSink* progress);

} // namespace tesmo
