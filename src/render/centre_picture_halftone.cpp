#include "centre_picture_halftone.h"

#include "centre/centre_pictures.h"
#include "renderer.h"

#include <optional>

namespace tesmo {

namespace {

// The size slot `slot` would be drawn at on the working raster with a mask
// of maskSize: the layers before the pictures run, and the slot is sized
// where the pictures would be drawn.
std::optional<PictureSizePx> drawnSize(const SealDocument& doc, int slot, QSize maskSize)
{
    SealLayers layers = SealLayers::standard();
    std::optional<PictureSizePx> size;
    layers.putpicture = [&](const SealDocument& d, RenderState& state, QImage&) {
        size = centrePictureSize(d.picture(slot), maskSize, state, d.SealSizeMm);
    };
    layers.putcenlines = [](const SealDocument&, RenderState&, QImage&) {};
    QImage raster(doc.RasterResolutionPx, doc.RasterResolutionPx, QImage::Format_RGB32);
    RenderOptions options;
    options.create = true;
    options.layers = &layers;
    preview(doc, raster, options);
    return size;
}

} // namespace

QImage centrePictureHalftone(const SealDocument& doc, int slot, const QImage& picture,
                             const HalftoneScreen& screen)
{
    const double rasterPxPerMm = double(doc.RasterResolutionPx) / doc.SealSizeMm;
    if (!halftoneScreenProblem(rasterPxPerMm, screen).isEmpty())
        return QImage();
    const CentrePicture& settings = doc.picture(slot);
    const QSize maskSize = settings.PictureAutoSize ? QSize() : picture.size();
    const std::optional<PictureSizePx> drawn = drawnSize(doc, slot, maskSize);
    if (!drawn || drawn->width <= 0 || drawn->height <= 0)
        return QImage();
    // A share of 999 % would ask for a mask of gigabytes, nearly all of it
    // beyond the seal.
    const qint64 largest = 2 * qint64(doc.RasterResolutionPx);
    if (settings.PictureAutoSize && (drawn->width > largest || drawn->height > largest))
        return QImage();
    if (settings.PictureAutoSize)
        return halftoneMask(picture, QSize(int(drawn->width), int(drawn->height)), rasterPxPerMm, screen);
    // Drawn at its share: the screen is made finer or coarser by as much.
    return halftoneMask(picture, maskSize, rasterPxPerMm * maskSize.width() / double(drawn->width), screen);
}

} // namespace tesmo
