/*
 * Sizes and places the centre pictures and draws each enabled slot's mask, stretched, onto the
 * target. centrePictureSize gives the size. Placement adds the slot's millimetre offsets,
 * converted at the target's scale, to the render centre, then subtracts half the size so that the
 * picture's middle lands there.
 */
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

} // namespace

PictureSizePx centrePictureSize(const CentrePicture& slot, QSize maskSize, const RenderState& state,
                                qint32 sealSizeMm)
{
    qint64 baseWidth = maskSize.width();
    qint64 baseHeight = maskSize.height();
    if (slot.PictureAutoSize) {
        // Auto size uses twice the free radius: an inner radius of 15 mm and an inset of 3 mm give
        // 24 mm. The height copies the width, so the base is square.
        baseWidth = targetPx(state, 2 * (state.InnerRadiusMm - state.Inset), sealSizeMm);
        baseHeight = baseWidth;
    }
    // The percentages scale the chosen base: a base of 200 at 150% gives idiv(30000, 100), which
    // is 300.
    return {idiv(baseWidth * slot.PictureWidthPct, 100), idiv(baseHeight * slot.PictureHeightPct, 100)};
}

void putpicture(const SealDocument& doc, RenderState& state, QImage& target)
{
    const auto enabled = std::count_if(doc.Pictures.begin(), doc.Pictures.end(),
                                       [](const CentrePicture& slot) { return slot.PictureEnabled; });
    if (enabled == 0)
        return;
    // The total is the count of enabled slots, and each slot steps before it is drawn: with two
    // slots the display shows 50%, then 100%.
    state.startProgress(enabled);
    for (const CentrePicture& slot : doc.Pictures) {
        if (!slot.PictureEnabled)
            continue;
        state.stepProgress();
        const PictureSizePx size = centrePictureSize(slot, slot.PictureMask.size(), state, doc.SealSizeMm);
        // Subtracting half the size puts the picture's middle at the centre plus the offset.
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
