#pragma once

#include <QtGlobal>

namespace tesmo {

// Where and how putchar places one character.
struct GlyphPlacement {
    // Which point of the cell lies on (x, y): 0 "Снизу" the middle of its
    // bottom edge, 1 "Сверху" the middle of its top edge, 2 "Посередине" its
    // centre, any other value its top-left corner.
    int mode = 0;
    double angle = 0;    // direction of reading in radians, counted with y upward
    int widthPct = 100;  // scaling of the cell's advance
    int heightPct = 100; // scaling of the cell's height
    int x = 0;
    int y = 0;
    bool flip
        = false; // laid backwards along its path (the lower texts): half a turn, modes 0 and 1 exchanged
    bool white = false; // drawn in white (inverted lines)
};

// The cell of one character in the picture, ready to draw.
struct GlyphCell {
    int left = 0; // X and Y: the cell's top-left corner, about which it is turned
    int top = 0;
    int height = 0;     // H: the whole cell, ascent plus descent, in pixels
    int advance = 0;    // W: the advance in pixels
    int escapement = 0; // e: the angle in tenths of a degree; the cell is drawn turned by (e + 1) / 10
                        // degrees anticlockwise

    bool empty() const { return height <= 0 || advance <= 0; }
};

// Places a character whose advance over cell height in its face is `aspect`
// (W∞ / H∞), `heightMm` high before scaling, in a picture of `sizePx` pixels
// spanning `sealSizeMm` millimetres. `raise` is the face's GlyphRaiseRatio:
// the corner moves against the cell's downward direction by raise × H.
// A cell too large to draw comes back empty.
GlyphCell placeGlyph(const GlyphPlacement& place, double aspect, double heightMm, int sizePx,
                     qint32 sealSizeMm, double raise);

} // namespace tesmo
