#pragma once

#include "canvas/render_state.h"
#include "document/seal_document.h"
#include "editing/editor_walk.h"
#include "geometry/path_sampling.h"
#include "run_placement.h"
#include "side_split.h"

#include <QImage>

#include <span>

namespace tesmo {

// One text line on its way onto the seal: what it draws with, its number and
// characters, and the path it was last sampled on.
struct LineLayout {
    const SealDocument& doc;
    RenderState& state;
    QImage& target;
    int line = 1; // 1..50, the settings it is drawn with
    GlyphLine upper;
    GlyphLine lower;
    TextPathState path;

    const TextLineSettings& settings() const { return doc.line(line); }
};

// Lays out the line's upper and lower text at state.Inset: draws the band of
// an inverted line, moves the inset over the line's height (unless the path
// would pass state.InsetLimit) and draws both texts along the outline. False
// when nothing was laid: the line passes the limit, or there is no outline.
bool circleit(LineLayout& layout);

// Draws the characters of run along layout.path over the given stretch of
// samples; lower runs are turned by half a turn.
void putline(LineLayout& layout, std::span<const GlyphRecord> run, bool lower, Stretch stretch,
             bool edgeToEdge);

// Draws the pieces of a split (side_split.h) each on its own side: the upper
// text along the sides' direction, the lower text (putsidesback) against it.
void putsides(LineLayout& layout, const std::vector<SidePiece>& pieces);
void putsidesback(LineLayout& layout, const std::vector<SidePiece>& pieces);

} // namespace tesmo
