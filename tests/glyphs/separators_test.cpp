/*
 * Checks how separator kinds are drawn: withSeparator turns a '*' record into the face and code of
 * the chosen kind while keeping its size, style and colour, and separatorChar gives the stored
 * code. When drawing, resolveGlyph either keeps the named face or, where that face lacks the sign,
 * substitutes Symbola with the Unicode equivalent that faceCode and unicodeEquivalent supply. A
 * sheet test draws every kind and some faces and styles into one image and requires visible ink in
 * each cell, optionally saving it for inspection.
 */
#include "editing/font_substitution.h"
#include "glyphs/glyphs.h"
#include "glyphs/separators.h"
#include "qstring_printer.h"

#include <QFont>
#include <QFontDatabase>
#include <QPainter>
#include <QRawFont>
#include <gtest/gtest.h>

namespace tesmo {
namespace {

constexpr int SheetCellPx = 100;

GlyphRecord star()
{
    GlyphRecord record;
    record.face = QStringLiteral("Times New Roman");
    record.charset = 204;
    record.ch = U'*';
    record.bold = true;
    record.underline = true;
    record.heightMm = 3.5;
    record.colour = 0x0000FF;
    return record;
}

// Asks the raw font behind a 100-pixel QFont of the family whether it has a glyph for the
// character.
bool faceHasGlyph(const QString& family, char32_t ch)
{
    QFont font(family);
    font.setPixelSize(100);
    return QRawFont::fromFont(font).supportsCharacter(ch);
}

// Counts non-white pixels within the rectangle, both bounds included.
int inkedPixels(const QImage& image, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
    }
    return count;
}

TEST(Separators, StarBecomesTheLinesSeparatorKeepingSizeStyleAndColour)
{
    // Every kind from 1 to SeparatorKindCount is checked against its entry in SeparatorFonts.
    for (int kind = 1; kind <= SeparatorKindCount; ++kind) {
        SCOPED_TRACE(kind);
        const GlyphRecord separator = withSeparator(star(), kind);
        EXPECT_EQ(separator.face, QLatin1String(SeparatorFonts[kind]));
        EXPECT_EQ(separator.ch, separatorChar(kind));
        // The face and code change and the charset becomes 1, while bold, underline, height and
        // colour come from the star.
        EXPECT_EQ(separator.charset, 1);
        EXPECT_TRUE(separator.bold);
        EXPECT_TRUE(separator.underline);
        EXPECT_FALSE(separator.italic);
        EXPECT_EQ(separator.heightMm, 3.5);
        EXPECT_EQ(separator.colour, 0x0000FFu);
    }
}

TEST(Separators, OtherCharactersAndUnknownKindsStayAsTheyAre)
{
    GlyphRecord letter = star();
    letter.ch = U'ж';
    EXPECT_EQ(withSeparator(letter, 2).face, QStringLiteral("Times New Roman"));
    EXPECT_EQ(withSeparator(letter, 2).ch, U'ж');
    // Kinds 0, 18 and 255 leave the star as it was, as does any character other than '*' even with
    // a valid kind.
    for (int kind : {0, 18, 255}) {
        EXPECT_EQ(withSeparator(star(), kind).ch, U'*');
        EXPECT_EQ(withSeparator(star(), kind).face, QStringLiteral("Times New Roman"));
    }
}

TEST(Separators, RecordsKeepTheStoredFaceAndCode)
{
    // The substitution happens only when drawing: the record names the face
    // and code of the table, whatever this machine has installed.
    EXPECT_EQ(separatorChar(2), U'\uF0AB');  // Wingdings 171
    EXPECT_EQ(separatorChar(1), U'\uF02A');  // Symbol 42
    EXPECT_EQ(separatorChar(3), U'*');       // Arial 42
    EXPECT_EQ(separatorChar(5), U'\u2022');  // Arial 149, a bullet in the code page
    EXPECT_EQ(separatorChar(17), U'\uF03D'); // Webdings 61
}

TEST(Separators, EveryKindIsDrawnByAFaceThatHasItsGlyph)
{
    for (int kind = 1; kind <= SeparatorKindCount; ++kind) {
        SCOPED_TRACE(kind);
        const QString face = QLatin1String(SeparatorFonts[kind]);
        // resolveGlyph returns the family and character that will actually be drawn, which may
        // differ from the named face.
        const DrawnGlyph drawn = resolveGlyph(face, separatorChar(kind));
        EXPECT_TRUE(faceHasGlyph(drawn.family, drawn.ch)) << drawn.family.toStdString();
        // faceCode maps the stored character back to the face's byte code, needed to look up the
        // equivalent.
        const std::optional<quint8> code = faceCode(separatorChar(kind));
        ASSERT_TRUE(code.has_value());
        if (drawn.family != face) {
            // Substituted: the named face lacks the sign, Symbola draws its equivalent.
            EXPECT_EQ(drawn.family, QStringLiteral("Symbola"));
            EXPECT_EQ(std::optional<char32_t>(drawn.ch), unicodeEquivalent(face, *code));
        }
    }
}

TEST(Separators, AnInstalledSymbolFaceDrawsItsOwnGlyphs)
{
    // Depends on the fonts installed, so the test is skipped where the face is absent.
    if (!QFontDatabase::families().contains(QStringLiteral("Webdings")))
        GTEST_SKIP() << "no Webdings face on this machine";
    // The fonts-wine Webdings holds codes 0x30..0x36 only.
    const DrawnGlyph own
        = resolveGlyph(QStringLiteral("Webdings"), faceCodeChar(QStringLiteral("Webdings"), 0x31));
    EXPECT_EQ(own.family, QStringLiteral("Webdings"));
    const DrawnGlyph missing
        = resolveGlyph(QStringLiteral("Webdings"), faceCodeChar(QStringLiteral("Webdings"), 61));
    // Code 61 is not in the installed face, so drawing falls back to Symbola even though the face
    // exists.
    EXPECT_EQ(missing.family, QStringLiteral("Symbola"));
    EXPECT_EQ(missing.ch, U'\u23FA');
}

TEST(Separators, SignsOfFacesThatAreNotInstalledAreStillDrawn)
{
    // A symbol face that no machine has behaves like Wingdings on Linux.
    EXPECT_FALSE(unicodeEquivalent(QStringLiteral("No Such Face"), 171).has_value());
    // The face name is matched without regard to case, while an unknown face has no equivalent at
    // all.
    EXPECT_EQ(unicodeEquivalent(QStringLiteral("WINGDINGS"), 171), std::optional<char32_t>(U'\u2605'));
    const DrawnGlyph typed = resolveGlyph(QStringLiteral("No Such Face"), U'ж');
    // An ordinary letter in an unknown face passes through unchanged.
    EXPECT_EQ(typed.ch, U'ж');
}

// Draws every separator kind, then other faces and styles, into one sheet;
// each cell must hold a visible sign. With TESMO_GLYPH_SHEET set to a file
// name the sheet is written there, to be looked at.
TEST(GlyphSheet, EveryKindAndFaceDrawsASign)
{
    struct Sample {
        QString face;
        char32_t ch;
        FontStyle style;
    };
    std::vector<Sample> samples;
    for (int kind = 1; kind <= SeparatorKindCount; ++kind)
        samples.push_back({QLatin1String(SeparatorFonts[kind]), separatorChar(kind), {}});
    const FontStyle plain{}, bold{true}, italic{false, true}, underlined{false, false, true},
        struck{false, false, false, true};
    for (const auto& [face, ch, style] :
         std::vector<Sample>{{QStringLiteral("Arial"), U'Ж', plain},
                             {QStringLiteral("Arial"), U'Ж', bold},
                             {QStringLiteral("Arial"), U'Ж', italic},
                             {QStringLiteral("Times New Roman"), U'Я', plain},
                             {QStringLiteral("Times New Roman"), U'я', underlined},
                             {QStringLiteral("Times New Roman"), U'ф', struck},
                             {QStringLiteral("Symbol"), U'a', plain},
                             {QStringLiteral("Symbol"), U'S', plain},
                             {QStringLiteral("Arial"), U'«', plain},
                             {QStringLiteral("Arial"), U'№', plain}})
        samples.push_back({face, ch, style});

    const int columns = 9;
    // Ceiling division: 19 samples in 9 columns would give 3 rows.
    const int rows = int(samples.size() + columns - 1) / columns;
    QImage sheet(columns * SheetCellPx, rows * SheetCellPx, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    for (size_t i = 0; i < samples.size(); ++i) {
        SCOPED_TRACE(i + 1);
        const QRect cell(int(i) % columns * SheetCellPx, int(i) / columns * SheetCellPx, SheetCellPx,
                         SheetCellPx);
        GlyphRecord record;
        record.face = samples[i].face;
        record.ch = samples[i].ch;
        record.bold = samples[i].style.bold;
        record.italic = samples[i].style.italic;
        record.underline = samples[i].style.underline;
        record.strikeout = samples[i].style.strikeout;
        record.heightMm = 2.4;
        GlyphPlacement place;
        // Mode 2 anchors the cell's centre, here on the sheet cell's centre.
        place.mode = 2;
        place.x = cell.center().x();
        place.y = cell.center().y();
        // 1000 px for 40 mm: a 60-pixel cell.
        tesmo::putchar(sheet, record, place, 1000, 40, i < SeparatorKindCount ? 0x00000080 : 0);
        // More than 60 inked pixels in a 100-pixel cell means the sign drew something visible
        // rather than nothing.
        EXPECT_GT(inkedPixels(sheet, cell), 60) << record.face.toStdString();
    }
    // The sheet is saved only when the variable names a file; otherwise the test just checks the
    // ink.
    if (const QByteArray path = qgetenv("TESMO_GLYPH_SHEET"); !path.isEmpty()) {
        EXPECT_TRUE(sheet.save(QString::fromLocal8Bit(path)));
    }
}

} // namespace
} // namespace tesmo
