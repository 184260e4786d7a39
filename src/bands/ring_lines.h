#pragma once

#include "canvas/render_state.h"
#include "document/seal_document.h"
#include "geometry/path_sampling.h"
#include "pixel_frame.h"

#include <QImage>
#include <QPoint>

#include <array>
#include <optional>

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
    // What the ring is, for the list of what a render drew: line 1 of the
    // frame is noted with its line 2; line is the text line of an underline
    // or a band.
    RingRole role = RingRole::FrameLine1;
    int line = 0;
};

// Draws one or two ring lines (or a band of pictures) along the outline at
// args.inset, lowers state.InsetLimit when called at inset 0, and advances
// state.Inset unless args.keepInset.
// A colour of 0 draws in doc.InkColour. A layer that does not fit before
// state.InsetLimit, or has nothing to draw, draws nothing and keeps Inset.
void lineit(const SealDocument& doc, RenderState& state, QImage& target, const LineitArgs& args);

// The smallest distance from the centre to the outline in mm: the smaller
// half axis of an oval, the nearest of points sampled about once per
// millimetre along a polygonal outline (its first `count` segments). Nothing
// for a kind without an outline.
std::optional<double> largestUsableInset(const SealDocument& doc, int count);

// Fills the quadrilateral of four points in mm, in the given order, edged by
// a 1-pixel pen of the same colour.
void poly(QImage& target, const PixelFrame& frame, const std::array<PointMm, 4>& corners, QRgb colour);

// The same for four pixel points.
void poly2(QImage& target, const std::array<QPoint, 4>& corners, QRgb colour);

} // namespace tesmo
