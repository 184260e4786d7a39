#pragma once

#include "canvas/render_state.h"
#include "document/seal_document.h"
#include "editing/glyph_record.h"

#include <QImage>

#include <vector>

namespace tesmo {

// One character of the centre block, the point in the picture where the
// middle of its cell's bottom edge lies, and its line and place in the line
// (from 1).
struct CentreGlyph {
    GlyphRecord record;
    qint64 x = 0;
    qint64 y = 0;
    int line = 1;
    int index = 1;
};

// Places the lines of the centre editor as one block: each line centred
// across the picture, all characters of a line on one bottom line, the block
// centred on (centreX, centreY) in a picture of sizePx pixels that spans the
// seal size. A "*" of line k (1..50) becomes the star of outline text line
// k; beyond line 50 it stays a plain "*". An empty line holds a tiny blank.
std::vector<CentreGlyph> layoutCentreText(const SealDocument& doc, qint32 sizePx, qint32 centreX,
                                          qint32 centreY);

// Draws the centre text block onto the target, centred on the render's
// centre. It shows no progress.
void putcenlines(const SealDocument& doc, RenderState& state, QImage& target);

} // namespace tesmo
