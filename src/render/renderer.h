#pragma once

#include "bands/ring_lines.h"
#include "canvas/progress.h"
#include "canvas/render_state.h"
#include "document/seal_document.h"

#include <QImage>

#include <functional>

namespace tesmo {

// The five layers a render calls, in order. Tests replace them with stubs.
struct SealLayers {
    std::function<void(const SealDocument&, RenderState&, QImage&, const LineitArgs&)> lineit;
    std::function<void(const SealDocument&, RenderState&, QImage&)> putalllines;
    std::function<void(const SealDocument&, RenderState&, QImage&)> putpicture;
    std::function<void(const SealDocument&, RenderState&, QImage&)> putcenlines;

    static const SealLayers& standard();
};

enum class RenderResult {
    Refused, // nothing touched: the outline is not ready, or the preview is hidden
    Drawn,   // the target was cleared and the layers ran (the outline may be empty)
};

// How a render runs. create marks the full-resolution render into the
// working raster (progress is shown only then); targetVisible is false for a
// hidden preview window, which a preview render refuses.
struct RenderOptions {
    bool create = false;
    bool targetVisible = true;
    ProgressSink* progress = nullptr;
    const SealLayers* layers = nullptr; // the standard layers when none are given
    DrawnItems* drawn = nullptr;        // receives what was drawn where, when given
};

// What a render leaves for its caller.
struct RenderReport {
    RenderResult result = RenderResult::Refused;
    QString notice;          // what was left out or cut off, shown in place of the progress
    double finalInset = 0.0; // mm inward from the outline where the layers ended
};

// False while there is no outline to draw: a kind chosen but not yet placed,
// or a polyline without segments (or with its first one still following the mouse).
bool outlineReady(const SealDocument& doc);

// The outline segments a render draws: the document's, less the provisional
// polyline segment while it follows the mouse.
qint32 drawnSegmentCount(const SealDocument& doc);

// Renders the seal into target, which becomes 32 bits a pixel
// (QImage::Format_RGB32) if it is not already. The working state is the
// render's own.
RenderReport preview(const SealDocument& doc, QImage& target, const RenderOptions& options = {});

// The arguments of the frame's call of lineit (ring lines or the picture
// band) and of the inner outline line's call at `inset`.
LineitArgs frameArgs(const SealDocument& doc);
LineitArgs outlineLineArgs(const SealDocument& doc, double inset);

// What the user is told when a typed outline (circle, ellipse, rectangle,
// regular polygon) is larger than the seal's picture, whose edge cuts it;
// empty otherwise.
QString outlineOffThePicture(const SealDocument& doc);

// The smallest distance from the centre to the outline (mm) into
// state.InnerRadiusMm; other kinds leave it unchanged.
void getradius(const SealDocument& doc, RenderState& state);

} // namespace tesmo
