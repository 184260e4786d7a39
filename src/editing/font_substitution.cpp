/*
 * Maps font codes of symbol faces and other faces to characters, and decides which face and
 * character actually draw a glyph on this machine. resolveGlyph tries the named face, then the
 * symbol code as a plain character in that face, then a Unicode sign from the Equivalents table
 * drawn in a sign face, and otherwise returns the pair it was given.
 */
#include "font_substitution.h"

#include "windows1251.h"

#include <QFont>
#include <QRawFont>

#include <array>

namespace tesmo {

namespace {

struct Equivalent {
    const char* face;
    quint8 code;
    char32_t unicode;
};

// Each entry pairs a face and its font code with the Unicode sign it shows; no face and code pair
// appears twice, so the order of entries does not change any lookup.
constexpr std::array<Equivalent, 15> Equivalents{{
    {"Symbol", 42, U'\u2217'},
    {"Arial", 149, U'\u2022'},
    {"Wingdings", 171, U'\u2605'},
    {"Webdings", 110, U'\u26AB'},
    {"Wingdings", 78, U'\u2620'},
    {"Wingdings", 89, U'\u2721'},
    {"Wingdings", 169, U'\U0001F7C2'},
    {"Wingdings", 170, U'\u2726'},
    {"Wingdings", 172, U'\u2736'},
    {"Wingdings", 173, U'\u2734'},
    {"Wingdings", 174, U'\u2739'},
    {"Wingdings", 178, U'\u27E1'},
    {"Wingdings", 181, U'\u272A'},
    {"Wingdings", 182, U'\u2730'},
    {"Webdings", 61, U'\u23FA'},
}};

const QString& signFace()
{
    static const QString face = QStringLiteral("Symbola");
    return face;
}

QRawFont rawFontFor(const QString& family)
{
    QFont font(family);
    font.setPixelSize(100);
    return QRawFont::fromFont(font);
}

bool sameFace(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

bool isSymbolFace(const QString& face)
{
    return sameFace(face, QStringLiteral("Symbol")) || sameFace(face, QStringLiteral("Wingdings"))
           || sameFace(face, QStringLiteral("Webdings"));
}

char32_t faceCodeChar(const QString& face, quint8 code)
{
    return isSymbolFace(face) ? SymbolCodeBase + code : windows1251Char(code);
}

std::optional<quint8> faceCode(char32_t ch)
{
    // Example: U+F0AB gives code 171; any other character goes through the Windows-1251 byte
    // table, which may find no byte.
    if (ch >= SymbolCodeBase && ch <= SymbolCodeBase + 0xFF)
        return quint8(ch - SymbolCodeBase);
    return windows1251Byte(ch);
}

std::optional<char32_t> unicodeEquivalent(const QString& face, quint8 code)
{
    for (const Equivalent& e : Equivalents) {
        if (e.code == code && sameFace(face, QLatin1String(e.face)))
            return e.unicode;
    }
    return std::nullopt;
}

DrawnGlyph resolveGlyph(const QString& face, char32_t ch)
{
    const QRawFont named = rawFontFor(face);
    if (named.supportsCharacter(ch))
        return {face, ch};

    // A symbol face installed with a plain character map (as the faces of
    // fonts-wine are) holds code c at c itself.
    const bool symbolCode = ch >= SymbolCodeBase && ch <= SymbolCodeBase + 0xFF;
    // The family check keeps a substituted font from answering for the named face: code c is tried
    // at c only when the system really loaded that face.
    if (symbolCode && sameFace(named.familyName(), face) && named.supportsCharacter(ch - SymbolCodeBase))
        return {face, ch - SymbolCodeBase};

    if (const std::optional<quint8> code = faceCode(ch)) {
        if (const std::optional<char32_t> sign = unicodeEquivalent(face, *code)) {
            if (rawFontFor(signFace()).supportsCharacter(*sign))
                return {signFace(), *sign};
            return {face, *sign};
        }
    }
    return {face, ch};
}

} // namespace tesmo
