#pragma once

#include "document/seal_document.h"

#include <QtGlobal>

namespace tesmo {

// The glyphs that replace "*" in the outline text, by separator kind 1..17
// (index 0 is unused): the face and the character code in that face.
extern const char* const SeparatorFonts[SeparatorKindCount + 1];
extern const quint8 SeparatorChars[SeparatorKindCount + 1];

} // namespace tesmo
