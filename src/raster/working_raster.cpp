#include "working_raster.h"

#include "render/renderer.h"

namespace tesmo {

bool renderWorkingRaster(SealDocument& doc, int side, ProgressSink* progress)
{
    QImage raster(side, side, QImage::Format_RGB32);
    RenderOptions options;
    options.create = true;
    options.progress = progress;
    if (preview(doc, raster, options).result == RenderResult::Refused)
        return false;
    doc.WorkingRaster = std::move(raster);
    doc.RasterCreated = true;
    return true;
}

} // namespace tesmo
