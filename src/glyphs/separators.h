#pragma once

#include "document/seal_document.h"
#include "editing/glyph_record.h"

#include <QtGlobal>

namespace tesmo {

// The glyphs that replace "*" in the outline text, by separator kind 1..17
// (index 0 is unused): the face and the character code in that face. Codes
// of the symbol faces are font codes; the others are Windows-1251
// characters (editing/font_substitution.h).
extern const char* const SeparatorFonts[SeparatorKindCount + 1];
extern const quint8 SeparatorChars[SeparatorKindCount + 1];

// The character of separator kind `kind` as a GlyphRecord holds it. A kind
// outside 1..17 (from a damaged file) is no separator: it stays "*".
char32_t separatorChar(int kind);

// A "*" becomes separator kind `kind` (1..17): its face and character are
// replaced and its charset becomes 1; size, style and colour stay those of
// the "*". Any other character, or an unknown kind, comes back unchanged.
GlyphRecord withSeparator(GlyphRecord record, int kind);

} // namespace tesmo
