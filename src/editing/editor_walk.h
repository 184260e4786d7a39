#pragma once

#include "glyph_record.h"

#include <QTextDocument>

#include <vector>

namespace tesmo {

// How the layout reads an editor. The walk copies the rich text into plain
// records at once, so the layout works on the text as it was when it
// started, whatever the user types meanwhile.
//
// Line k of the result is line k of the editor: lines end at hard line
// breaks (and at the line separators pasted text may bring). An empty text
// is one line without characters; an empty line is a line without
// characters; a line break at the very end adds no line. Each character
// becomes one record with its face (cut to 40 characters), charset, styles
// and colour, and heightMm = its size in whole points × mmPerPoint. A "*" is
// kept as it is: the layout turns it into its line's separator
// (glyphs/separators.h). Where two editors are read side by side, a line
// beyond the end of the shorter one counts as empty.
using GlyphLine = std::vector<GlyphRecord>;
std::vector<GlyphLine> walkEditor(const QTextDocument& text, double mmPerPoint);

} // namespace tesmo
