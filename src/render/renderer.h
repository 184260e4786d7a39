#pragma once

#include "canvas/render_state.h"
#include "document/seal_document.h"
#include "geometry/ring_lines.h"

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

// False while there is no outline to draw: a kind chosen but not yet placed,
// or a polyline without segments (or with its first one still following the mouse).
bool outlineReady(const SealDocument& doc);

// Renders the seal into target. create marks the full-resolution render into
// the working raster (progress is shown only then); targetVisible is false
// for a hidden preview window, which a preview render refuses.
RenderResult preview(const SealDocument& doc, RenderState& state, QImage& target, bool create,
                     bool targetVisible = true, const SealLayers& layers = SealLayers::standard());

// The smallest distance from the centre to the outline (mm) into
// state.InnerRadiusMm; other kinds leave it unchanged.
void getradius(const SealDocument& doc, RenderState& state);

} // namespace tesmo
