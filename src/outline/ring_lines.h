#pragma once

#include "document/seal_document.h"
#include "render/render_state.h"

#include <QImage>

namespace tesmo {

// The arguments of one ring-line (or picture band) call.
struct LineitArgs {
    const QImage* framePicture = nullptr; // used only with fromPictures
    qint32 pictureCount = 0;
    double thickness1 = 0.0; // line 1, or the picture band
    double thickness2 = 0.0; // line 2
    double inset = 0.0;      // mm from the outline to the outer edge of line 1
    double interval = 0.0;   // gap between line 1 and line 2
    Colour colour = 0;       // 0 means the ink colour
    bool fromPictures = false;
    const PictureBandSettings* settings = nullptr; // supplies Even and EachSide
    bool keepInset = false;
};

// Draws one or two ring lines (or a band of pictures) along the outline at
// args.inset, lowers state.InsetLimit when called at inset 0, and advances
// state.Inset unless args.keepInset.
void lineit(const SealDocument& doc, RenderState& state, QImage& target, const LineitArgs& args);

} // namespace tesmo
