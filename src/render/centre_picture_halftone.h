#pragma once

#include "canvas/halftone.h"
#include "document/seal_document.h"

#include <QImage>

namespace tesmo {

// A picture as the halftone mask of centre slot `slot` (1..5) of doc, made
// for the size at which the slot is drawn on the design's working raster
// ("Разрешение в пикселях"), so that the screen keeps its ruling on the seal
// at its true size. An auto-sized slot's mask is drawn pixel for pixel;
// another slot's is the picture's own size, drawn at its share. The slot's
// size follows from the frame and the outline text around it, so the layers
// before the pictures are run to find it. A null image when the working
// raster cannot hold the screen (halftoneScreenProblem says why: at 80 lines
// per centimetre a 40 mm seal needs 1280 pixels), when the slot would not be
// drawn (no room left inside the text, or a share of nothing), or when an
// auto-sized slot would be drawn more than twice the raster's side.
QImage centrePictureHalftone(const SealDocument& doc, int slot, const QImage& picture,
                             const HalftoneScreen& screen);

} // namespace tesmo
