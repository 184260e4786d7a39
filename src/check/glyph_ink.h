#pragma once

#include "canvas/drawn_items.h"
#include "document/seal_document.h"
#include "editing/glyph_record.h"
#include "glyphs/glyph_cache.h"
#include "glyphs/glyph_geometry.h"

#include <QSize>

#include <functional>
#include <vector>

namespace tesmo {

// The ink of single characters, drawn again alone where a render drew them.

// The records the noted characters were drawn from, in the order of
// items.characters, found by their text, line and place in the line. sizePx:
// the side of the picture they were drawn in.
std::vector<GlyphRecord> drawnRecords(const SealDocument& doc, const DrawnItems& items, int sizePx);

// The cell a character was drawn into.
GlyphCell drawnCell(const DrawnCharacter& character);

// Calls visit(x, y) for every pixel of a picture of the given size that the
// shape inks when drawn alone into the cell.
void forEachInkedPixel(const GlyphShape& shape, const GlyphCell& cell, QSize picture,
                       const std::function<void(int, int)>& visit);

// The height of the shape's ink in the cell, as far as it lies in the
// picture, in pixels, measured along the cell's own upward direction (so a
// turned letter measures as an upright one); 0 when it inks nothing there.
double inkHeightPx(const GlyphShape& shape, const GlyphCell& cell, QSize picture);

} // namespace tesmo
