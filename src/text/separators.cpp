/*
 * Two parallel tables indexed by separator kind: for kind i, SeparatorFonts[i] names the face and
 * SeparatorChars[i] the code in it; index 0 is unused.
 */
#include "separators.h"

namespace tesmo {

const char* const SeparatorFonts[SeparatorKindCount + 1] = {
    "",
    "Symbol",
    "Wingdings",
    "Arial",
    "Times New Roman",
    "Arial",
    "Webdings",
    "wingdings",
    "wingdings",
    "wingdings",
    "wingdings",
    "wingdings",
    "wingdings",
    "wingdings",
    "wingdings",
    "wingdings",
    "wingdings",
    "Webdings",
};

// Same order and length as SeparatorFonts; reordering one without the other pairs a code with the
// wrong face.
const quint8 SeparatorChars[SeparatorKindCount + 1] = {
    0,
    42,
    171,
    42,
    42,
    149,
    110,
    78,
    89,
    169,
    170,
    172,
    173,
    174,
    178,
    181,
    182,
    61,
};

} // namespace tesmo
