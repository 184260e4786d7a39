/*
 * Creates the working raster from the document and stamps the design it is drawn from.
 * renderWorkingRaster renders into a fresh square image and installs it only when the render is
 * not refused. rasterSourceStamp writes the document's parameter record with the raster page's own
 * settings set to fixed values, so two documents that differ only there give the same bytes.
 */
#include "working_raster.h"

#include "files/parameter_document.h"
#include "files/parameters.h"
#include "render/renderer.h"

namespace tesmo {

bool renderWorkingRaster(SealDocument& doc, int side, ProgressSink* progress)
{
    QImage raster(side, side, QImage::Format_RGB32);
    RenderOptions options;
    options.create = true;
    options.progress = progress;
    // The render goes into a local image first, so a refused render leaves the document's raster
    // and RasterCreated as they were.
    if (preview(doc, raster, options).result == RenderResult::Refused)
        return false;
    doc.WorkingRaster = std::move(raster);
    doc.RasterCreated = true;
    return true;
}

QByteArray rasterSourceStamp(const SealDocument& doc)
{
    ParameterRecord record = parameterRecord(doc);
    // Setting these fields to fixed empty or zero values, rather than leaving them, makes the
    // stamp the same whatever the raster page held.
    for (const std::size_t slot : {slotOf("Edit13"), slotOf("Edit14"), slotOf("Edit17"), slotOf("Edit18"),
                                   slotOf("LabeledEdit18"), slotOf("LabeledEdit19"), slotOf("LabeledEdit20"),
                                   slotOf("LabeledEdit21")})
        record.ControlTexts[slot].clear();
    for (const std::size_t slot : {slotOf("UpDown22"), slotOf("UpDown35"), slotOf("UpDown36"), slotOf("UpDown37"),
                                   slotOf("UpDown38"), slotOf("UpDown39"), slotOf("UpDown40"), slotOf("UpDown41")})
        record.UpDowns[slot] = 0;
    record.SealPosXCm = record.SealPosYCm = record.SheetWidthCm = record.SheetHeightCm = 0;
    record.WearBlur = false;
    ParameterWriter stream;
    parameters(stream, record);
    return stream.written();
}

} // namespace tesmo
