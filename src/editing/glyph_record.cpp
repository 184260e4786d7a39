/*
 * Builds the blank record that stands in for an empty line, with near-zero height.
 */
#include "glyph_record.h"

namespace tesmo {

GlyphRecord blankLineGlyph()
{
    GlyphRecord blank;
    blank.face = QStringLiteral("Arial");
    blank.charset = 1;
    blank.ch = U' ';
    blank.heightMm = 0.00001;
    blank.colour = 0;
    return blank;
}

} // namespace tesmo
