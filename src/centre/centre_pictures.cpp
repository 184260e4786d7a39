#include "centre_pictures.h"

#include "canvas/canvas.h"
#include "document/numbers.h"
#include "document/units.h"

#include <algorithm>

namespace tesmo {

namespace {

// A length in target pixels; like every caller of mmtop, keeps the low 32 bits.
qint64 targetPx(const RenderState& state, double mm, qint32 sealSizeMm)
{
    return qint32(mmtop(state.TargetSizePx, mm, sealSizeMm));
}

struct PictureSizePx {
    qint64 width = 0;
    qint64 height = 0;
};

// The pixel size a slot is drawn at: with auto size a share of the free
// inner diameter (the inner radius less the current inset) at the target's
// scale, otherwise a share of the mask's own pixels whatever the resolution.
// A width or height of 0 or less draws nothing.
PictureSizePx pictureSize(const CentrePicture& slot, const RenderState& state, qint32 sealSizeMm)
{
    qint64 baseWidth = slot.PictureMask.width();
    qint64 baseHeight = slot.PictureMask.height();
    if (slot.PictureAutoSize) {
        baseWidth = targetPx(state, 2 * (state.InnerRadiusMm - state.Inset), sealSizeMm);
        baseHeight = baseWidth;
    }
    return {idiv(baseWidth * slot.PictureWidthPct, 100), idiv(baseHeight * slot.PictureHeightPct, 100)};
}

} // namespace

void putpicture(const SealDocument& doc, RenderState& state, QImage& target)
{
    const auto enabled = std::count_if(doc.Pictures.begin(), doc.Pictures.end(),
                                       [](const CentrePicture& slot) { return slot.PictureEnabled; });
    if (enabled == 0)
        return;
    state.startProgress(enabled);
    for (const CentrePicture& slot : doc.Pictures) {
        if (!slot.PictureEnabled)
            continue;
        state.stepProgress();
        const PictureSizePx size = pictureSize(slot, state, doc.SealSizeMm);
        const qint64 left
            = state.CentreXPx + targetPx(state, slot.PictureOffsetXMm, doc.SealSizeMm) - idiv(size.width, 2);
        const qint64 top
            = state.CentreYPx + targetPx(state, slot.PictureOffsetYMm, doc.SealSizeMm) - idiv(size.height, 2);
        const Colour colour = resolveInk(slot.PictureColour, doc.InkColour);
        canvas::drawStretchedMask(target, slot.PictureMask, left, top, size.width, size.height,
                                  toQRgb(colour));
    }
}

} // namespace tesmo
