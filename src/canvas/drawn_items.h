#pragma once

#include <vector>

namespace tesmo {

// What a render drew where, item by item, for the design check: it maps the
// ink of the finished picture back to the character or ring line that made
// it. The layers add to it only when RenderState::Drawn points at one.

// The text a character belongs to.
enum class TextPart { Upper, Lower, Centre };

// One character as drawn: which one (its text, its line and its place in the
// line, both counted from 1), and its cell in the picture: the corner it is
// turned about, its height and advance in pixels, and its turn in tenths of
// a degree (the cell of glyphs/glyph_geometry.h).
struct DrawnCharacter {
    TextPart part = TextPart::Upper;
    int line = 1;
    int index = 1;
    char32_t ch = U' ';
    bool white = false; // drawn white on the band of an inverted line
    int left = 0;
    int top = 0;
    int height = 0;
    int advance = 0;
    int escapement = 0;
};

// What a ring line is.
enum class RingRole { FrameLine1, FrameLine2, OutlineLine, Underline, InvertedBand };

// One ring line (or picture band) as drawn: its outer edge insetMm inward
// from the outline, thicknessMm wide. line: the text line of an underline or
// of an inverted line's band, else 0.
struct DrawnRing {
    RingRole role = RingRole::FrameLine1;
    int line = 0;
    double insetMm = 0.0;
    double thicknessMm = 0.0;
    bool fromPictures = false;
};

// Items in the order they were drawn.
struct DrawnItems {
    std::vector<DrawnCharacter> characters;
    std::vector<DrawnRing> rings;
};

} // namespace tesmo
