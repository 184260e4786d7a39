#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace tesmo {

// The symbol faces ("Symbol", "Wingdings", "Webdings") number their glyphs
// by font codes rather than by characters of the code page. Code c of such a
// face is kept as U+F000 + c, where Windows' symbol maps put it; code c of
// any other face is the Windows-1251 character of byte c.
constexpr char32_t SymbolCodeBase = 0xF000;
bool isSymbolFace(const QString& face);
char32_t faceCodeChar(const QString& face, quint8 code);

// The font code that a character stands for: c for U+F000 + c, otherwise
// its Windows-1251 byte; nothing for a character outside both.
std::optional<quint8> faceCode(char32_t ch);

// The Unicode sign that code `code` of `face` shows, for the signs the
// separators use (Wingdings 171 is a star, U+2605; ...). Faces compare
// without regard to case.
std::optional<char32_t> unicodeEquivalent(const QString& face, quint8 code);

// The face and character that draw `ch` of `face` on this machine. The named
// face draws whenever its font (or the font that the system maps the name to)
// has the glyph; a symbol code is also looked up as a plain character in the
// named face itself. Otherwise a known sign is drawn from its Unicode
// equivalent in Symbola, and anything else is left to the system's mapping.
struct DrawnGlyph {
    QString family;
    char32_t ch = U' ';
};
DrawnGlyph resolveGlyph(const QString& face, char32_t ch);

} // namespace tesmo
