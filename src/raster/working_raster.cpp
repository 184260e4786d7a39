#include "working_raster.h"

#include "render/renderer.h"

namespace tesmo {

bool renderWorkingRaster(SealDocument& doc, int side, ProgressSink* progress)
{
    QImage raster(side, side, QImage::Format_RGB32);
    RenderState state;
    state.Progress = progress;
    if (preview(doc, state, raster, true) == RenderResult::Refused)
        return false;
    doc.WorkingRaster = std::move(raster);
    doc.RasterCreated = true;
    return true;
}

} // namespace tesmo
