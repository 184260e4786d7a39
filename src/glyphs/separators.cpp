/*
 * Maps separator kinds onto a face and a character code through two parallel tables indexed by
 * kind, and turns a "*" in a glyph record into that separator. separatorChar converts the table's
 * face code into the character a GlyphRecord holds through faceCodeChar. withSeparator uses that
 * and the face table to rewrite a record.
 */
#include "separators.h"

#include "editing/font_substitution.h"

namespace tesmo {

// Index 0 is an empty placeholder so that a kind indexes the table directly; each entry must line
// up with the same index in SeparatorChars.
const char* const SeparatorFonts[SeparatorKindCount + 1] = {
    "",                // no kind 0
    "Symbol",          // 1
    "Wingdings",       // 2
    "Arial",           // 3
    "Times New Roman", // 4
    "Arial",           // 5
    "Webdings",        // 6
    "wingdings",       // 7
    "wingdings",       // 8
    "wingdings",       // 9
    "wingdings",       // 10
    "wingdings",       // 11
    "wingdings",       // 12
    "wingdings",       // 13
    "wingdings",       // 14
    "wingdings",       // 15
    "wingdings",       // 16
    "Webdings",        // 17
};

const quint8 SeparatorChars[SeparatorKindCount + 1] = {
    0,   // no kind 0
    42,  // 1
    171, // 2
    42,  // 3
    42,  // 4
    149, // 5
    110, // 6
    78,  // 7
    89,  // 8
    169, // 9
    170, // 10
    172, // 11
    173, // 12
    174, // 13
    178, // 14
    181, // 15
    182, // 16
    61,  // 17
};

namespace {

bool knownKind(int kind)
{
    // Both tables are indexed only after this check, so a kind read from a file cannot index past
    // them.
    return kind >= 1 && kind <= SeparatorKindCount;
}

} // namespace

char32_t separatorChar(int kind)
{
    // An unknown kind keeps the plain asterisk.
    if (!knownKind(kind))
        return U'*';
    return faceCodeChar(QLatin1String(SeparatorFonts[kind]), SeparatorChars[kind]);
}

GlyphRecord withSeparator(GlyphRecord record, int kind)
{
    // Only a "*" is replaced, and the kind is checked before either table is read.
    if (record.ch != U'*' || !knownKind(kind))
        return record;
    record.face = QLatin1String(SeparatorFonts[kind]);
    record.ch = separatorChar(kind);
    record.charset = 1;
    return record;
}

} // namespace tesmo
