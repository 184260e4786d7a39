#pragma once

#include "document/colour.h"

#include <QString>
#include <QtGlobal>

namespace tesmo {

// One character to lay out and draw, with everything its font needs. The
// editor walk (editing/editor_walk.h) makes these from the rich texts; the
// outline text and the centre text place them and hand them to putchar.
struct GlyphRecord {
    QString face;       // font face name, at most 40 characters
    quint8 charset = 1; // the Windows font character-set number (1: default); kept, not used for drawing
    char32_t ch = U' '; // the character, as Unicode
    bool underline = false;
    bool strikeout = false;
    bool bold = false;
    bool italic = false;
    double heightMm = 0; // height of the character cell: size in points × the text's millimetres per point
    Colour colour = 0;   // 0x00BBGGRR; 0 draws in the ink colour

    QString text() const { return QString::fromUcs4(&ch, 1); }
};

// The stand-in for a line without characters: a blank so small that the
// line keeps its indents but takes almost no height.
GlyphRecord blankLineGlyph();

} // namespace tesmo
