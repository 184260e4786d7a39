#pragma once

#include "canvas/render_state.h"
#include "document/colour.h"
#include "editing/glyph_record.h"
#include "glyph_cache.h"
#include "glyph_geometry.h"

#include <QImage>

namespace tesmo {

// Every character of the seal is measured and drawn alone: its proportions
// come from a large measuring font of its face and style; the drawing
// scales them to a cell of the requested height, turns the cell about its
// top-left corner and fills the glyph without antialiasing.

// The style of the record's font, as the glyph cache keys its shapes.
FontStyle styleOf(const GlyphRecord& record);

// The length in mm that the character takes along its line: its advance
// over its cell height, times heightMm, times widthPct / 100.
double getcharl(const GlyphRecord& record, int widthPct);

// Draws the record's character onto the canvas as `place` says, in a
// picture of sizePx pixels that spans sealSizeMm millimetres. Colour 0 and
// 0x80000000 draw in inkColour; place.white draws in white. A cell that
// comes to 0 pixels draws nothing. Returns the cell it drew into (empty when
// it drew nothing). Keep it qualified (tesmo::putchar): the C library has a
// putchar of its own.
GlyphCell putchar(QImage& canvas, const GlyphRecord& record, const GlyphPlacement& place, int sizePx,
                  qint32 sealSizeMm, Colour inkColour);

// Notes a character that putchar drew into `cell` in state.Drawn, if the
// render keeps a list of what it drew.
void noteDrawnCharacter(RenderState& state, TextPart part, int line, int index, const GlyphRecord& record,
                        bool white, const GlyphCell& cell);

// Fills the shape into its cell: the cell's top-left corner at (cell.left,
// cell.top), cell.height pixels high, cell.advance pixels of advance, turned
// by (cell.escapement + 1) / 10 degrees anticlockwise about that corner.
void rottext(QImage& canvas, const GlyphShape& shape, const GlyphCell& cell, QRgb colour);

// GlyphRaiseRatio of a face: how far rotated text of the face is shifted
// against unrotated text, as a fraction of the cell height. A letter "A" in
// a 30-pixel cell is drawn unturned and turned by a tenth of a degree; the
// ratio is the difference of their first inked rows in column 15, over 30.
// putchar measures it once per face and moves every cell back by it.
double getraise(const QString& face);

} // namespace tesmo
