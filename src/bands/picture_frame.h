#pragma once

#include "canvas/render_state.h"
#include "document/seal_document.h"
#include "ring_lines.h"

#include <QImage>
#include <QRgb>

namespace tesmo {

// The band of a repeated picture along the outline, args.thickness1 deep,
// its outer edge args.inset inside the outline: args.pictureCount copies of
// *args.framePicture (every pixel that is not white is ink), top edge
// outward, each ink pixel a small cell filled in `colour`. On an outline of
// segments the band is a warped grid of 1.5 columns per outer pixel; on an
// oval it follows the curve pixel by pixel with columns along the inward
// normals. A create render shows its progress cell by cell.
// A count of 0 or less, an empty picture or a band of no length draws nothing.
// Only the cells that may show in the target are visited, however deep or
// long the band is typed; returns how many were.
qint64 drawPictureFrame(const SealDocument& doc, RenderState& state, QImage& target, const LineitArgs& args,
                        QRgb colour);

} // namespace tesmo
