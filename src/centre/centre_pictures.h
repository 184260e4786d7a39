#pragma once

#include "canvas/render_state.h"
#include "document/seal_document.h"

#include <QImage>

namespace tesmo {

struct PictureSizePx {
    qint64 width = 0;
    qint64 height = 0;
};

// The pixel size a slot is drawn at, its mask being maskSize: with auto size
// a share of the free inner diameter (the inner radius less the current
// inset) at the target's scale, otherwise a share of the mask's own pixels
// whatever the resolution. A width or height of 0 or less draws nothing.
PictureSizePx centrePictureSize(const CentrePicture& slot, QSize maskSize, const RenderState& state,
                                qint32 sealSizeMm);

// Draws every enabled centre picture slot, slot 1 first, centred on the seal
// and moved by the slot's offsets. In a create render it shows the share of
// slots drawn as progress.
void putpicture(const SealDocument& doc, RenderState& state, QImage& target);

} // namespace tesmo
