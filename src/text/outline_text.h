#pragma once

#include "canvas/render_state.h"
#include "document/seal_document.h"
#include "editing/editor_walk.h"

#include <QImage>

namespace tesmo {

// A text line keeps at most this many characters; the rest is not drawn.
constexpr int MaxLineCharacters = 1000;

// The characters of the outline text, line by line as drawn: line k holds
// line k of the upper and of the lower editor, every "*" turned into line
// k's separator. At most 50 lines of at most MaxLineCharacters characters;
// the flags tell whether the editors hold more.
struct OutlineTextLine {
    GlyphLine upper;
    GlyphLine lower;
};
struct OutlineText {
    std::vector<OutlineTextLine> lines; // at least one
    bool tooManyLines = false;
    bool lineTooLong = false;
};
OutlineText outlineText(const SealDocument& doc);

// Lays the upper and lower text of every line along the outline, inward
// from state.Inset, and stops at the first line that passes state.InsetLimit.
// Only the first 50 lines and the first MaxLineCharacters characters of each
// line are drawn; when text is left out, or a line with characters finds no
// room inside the outline, state.Notice says so.
void putalllines(const SealDocument& doc, RenderState& state, QImage& target);

} // namespace tesmo
