/*
 * Draws single glyphs with putchar onto a white 1000-pixel square that stands for 40 mm, then
 * finds the bounding box or the set of colours of the non-white pixels to check where and how the
 * cell landed. The cases cover the bottom-middle anchor, width percentages, flipping at -π,
 * reading upward, the only colours allowed in the result and the zero-pixel blank cell. Measuring
 * tests tie getcharl's millimetre length to the drawn advance and to percentage and height, and
 * getraise must be zero for the listed faces.
 */
#include "glyphs/glyphs.h"

#include <QSet>
#include <gtest/gtest.h>

#include <numbers>

namespace tesmo {
namespace {

constexpr double pi = std::numbers::pi;
constexpr int SizePx = 1000;
constexpr int SealMm = 40;
// Passed as the ink to putchar; the colour test expects it wherever a record's colour is black or
// unset.
constexpr Colour Ink = 0x00204060;

// The full block fills its advance and (nearly) the whole cell, so its ink
// shows where the cell went.
GlyphRecord block(double heightMm = 4.0)
{
    GlyphRecord record;
    record.face = QStringLiteral("DejaVu Sans");
    record.ch = U'\u2588';
    record.heightMm = heightMm;
    record.colour = 0x000000FF;
    return record;
}

QImage white()
{
    QImage image(SizePx, SizePx, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Unites one-pixel rectangles over every non-white pixel; an all-white image yields an empty
// QRect.
QRect inkBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // The top byte of an RGB32 pixel is not part of the colour, so only the low 24 bits
            // decide whether a pixel is inked.
            if ((row[x] & 0xFFFFFF) != 0xFFFFFF)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

QSet<QRgb> coloursOf(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            colours.insert(row[x] & 0xFFFFFF);
    }
    return colours;
}

// Each call draws onto a fresh white image, so comparing two results compares only the glyph.
QImage drawn(const GlyphRecord& record, GlyphPlacement place, Colour ink = Ink)
{
    QImage image = white();
    tesmo::putchar(image, record, place, SizePx, SealMm, ink);
    return image;
}

TEST(GlyphDrawing, BottomMiddleOfTheCellLandsOnThePoint)
{
    const GlyphShape& shape = glyphCache().shape(block().face, {}, block().ch);
    // W is the cell's advance in pixels: the advance-to-height ratio of the shape times the
    // 100-pixel cell height.
    const int W = int(std::lround(shape.advance / shape.cellHeight * 100));
    const QRect ink = inkBounds(drawn(block(), {.mode = 0, .x = 500, .y = 500}));
    // The cell is 100 pixels high (4 mm of 40 on 1000 pixels) and W wide,
    // turned by a tenth of a degree about its top-left corner.
    EXPECT_NEAR(ink.bottom() + 1, 500, 2);
    EXPECT_NEAR(ink.center().x(), 500, 1);
    EXPECT_NEAR(ink.width(), W, 2);
    EXPECT_GE(ink.top(), 400 - 1);
    // The block does not quite fill its cell, so its ink height is only required to exceed 80 of
    // the 100 pixels.
    EXPECT_GT(ink.height(), 80);
}

TEST(GlyphDrawing, WidthPercentDoublesTheAdvanceNotTheHeight)
{
    const QRect normal = inkBounds(drawn(block(), {.x = 500, .y = 500}));
    const QRect wide = inkBounds(drawn(block(), {.widthPct = 200, .x = 500, .y = 500}));
    EXPECT_NEAR(wide.width(), 2 * normal.width(), 2);
    EXPECT_NEAR(wide.height(), normal.height(), 1);
    // The anchor stays at the bottom middle, so the doubled cell still centres on x 500.
    EXPECT_NEAR(wide.center().x(), 500, 1);
}

TEST(GlyphDrawing, FlippedAtMinusPiIsUprightAndHangsFromThePoint)
{
    GlyphRecord letter = block();
    letter.face = QStringLiteral("Arial");
    letter.ch = U'T';
    const QImage flipped = drawn(letter, {.mode = 0, .angle = -pi, .x = 500, .y = 500, .flip = true});
    // The flipped glyph in mode 0 must be pixel for pixel the glyph in mode 1 unflipped: anchored
    // by its top middle.
    EXPECT_EQ(flipped, drawn(letter, {.mode = 1, .x = 500, .y = 500}));

    // Upright: the bar of the T is at the top of its ink.
    const QRect ink = inkBounds(flipped);
    EXPECT_GE(ink.top(), 500);
    auto inkInRow = [&](int y) {
        int count = 0;
        for (int x = ink.left(); x <= ink.right(); ++x)
            count += (flipped.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
        return count;
    };
    // Rows two pixels inside the ink: the row through the bar must hold more than three times the
    // ink of the row near the foot of the stem.
    EXPECT_GT(inkInRow(ink.top() + 2), 3 * inkInRow(ink.bottom() - 2));
}

TEST(GlyphDrawing, ReadingUpwardTurnsTheCellAQuarter)
{
    const GlyphShape& shape = glyphCache().shape(block().face, {}, block().ch);
    const int W = int(std::lround(shape.advance / shape.cellHeight * 100));
    const QRect ink = inkBounds(drawn(block(), {.mode = 0, .angle = pi / 2, .x = 500, .y = 500}));
    // The cell's bottom edge is now its right side, through the point.
    EXPECT_NEAR(ink.right() + 1, 500, 2);
    EXPECT_NEAR(ink.center().y(), 500, 1);
    EXPECT_NEAR(ink.height(), W, 2);
    EXPECT_GT(ink.width(), 80);
}

TEST(GlyphDrawing, HoldsOnlyWhiteAndItsColour)
{
    struct Case {
        Colour colour;
        bool white;
        Colour expected;
    };
    const Case cases[] = {
        {0x000000FF, false, 0x000000FF},
        {0, false, Ink},          // black means the ink colour
        {0x80000000, false, Ink}, // so does the colour never set
        {0x000000FF, true, ColourWhite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour);
        QImage image(SizePx, SizePx, QImage::Format_RGB32);
        // The white-glyph case draws on black so that its white ink can be told from the
        // background.
        image.fill(c.white ? Qt::black : Qt::white);
        const QRgb background = c.white ? 0 : 0xFFFFFF;
        int angle = 0;
        // Eight glyphs with styles alternating between italic and bold with underline, each turned
        // 0.7 rad further and placed 120 pixels further right, so that edges at many angles are
        // drawn.
        for (char32_t ch : {U'Ж', U'a', U'\u2588', U'&'}) {
            for (const bool bold : {false, true}) {
                GlyphRecord record = block(3.0);
                record.face = QStringLiteral("Times New Roman");
                record.ch = ch;
                record.bold = bold;
                record.italic = !bold;
                record.underline = bold;
                record.colour = c.colour;
                ++angle;
                tesmo::putchar(image, record,
                               {.angle = angle * 0.7, .x = 120 * angle, .y = 500, .white = c.white}, SizePx,
                               SealMm, Ink);
            }
        }
        const QSet<QRgb> colours = coloursOf(image);
        // The image may hold only the background and the expected colour, so no blended edge
        // colours are allowed.
        EXPECT_EQ(colours, (QSet<QRgb>{background, toQRgb(c.expected) & 0xFFFFFF}));
    }
}

TEST(GlyphDrawing, CellOfZeroPixelsDrawsNothing)
{
    GlyphRecord blank = blankLineGlyph();
    blank.ch = U'W';
    // The blank of an empty line has a cell of zero pixels, so even with a real character put into
    // it nothing is drawn.
    EXPECT_EQ(drawn(blank, {.x = 500, .y = 500}), white());
    EXPECT_EQ(drawn(blankLineGlyph(), {.x = 500, .y = 500}), white());
}

TEST(GlyphMeasuring, LengthAgreesWithTheDrawnAdvance)
{
    GlyphRecord letter = block(4.0);
    letter.face = QStringLiteral("Times New Roman");
    letter.ch = U'Щ';
    const GlyphShape& shape = glyphCache().shape(letter.face, {}, letter.ch);
    // The length in mm, converted to pixels, is W before rounding.
    EXPECT_DOUBLE_EQ(getcharl(letter, 100) * SizePx / SealMm, shape.advance / shape.cellHeight * 100);
    // The length is linear in the width percentage and in the glyph's height.
    EXPECT_DOUBLE_EQ(getcharl(letter, 250), 2.5 * getcharl(letter, 100));
    GlyphRecord taller = letter;
    taller.heightMm = 8.0;
    EXPECT_DOUBLE_EQ(getcharl(taller, 100), 2 * getcharl(letter, 100));
}

TEST(GlyphMeasuring, StylesAndFacesHaveTheirOwnProportions)
{
    GlyphRecord narrow = block(4.0);
    narrow.face = QStringLiteral("Times New Roman");
    narrow.ch = U'i';
    GlyphRecord wide = narrow;
    wide.ch = U'W';
    // The advance comes from each glyph's own shape, so a W is more than twice as long as an i of
    // the same face and height.
    EXPECT_GT(getcharl(wide, 100), 2 * getcharl(narrow, 100));
    GlyphRecord plain = narrow;
    plain.ch = U'a';
    GlyphRecord bold = plain;
    bold.bold = true;
    EXPECT_GT(getcharl(bold, 100), getcharl(plain, 100));
    GlyphRecord sans = plain;
    sans.face = QStringLiteral("Arial");
    EXPECT_NE(getcharl(sans, 100), getcharl(plain, 100));
}

TEST(GlyphRaise, OurDrawingTurnsTextWithoutShiftingIt)
{
    for (const char* face : {"Arial", "Times New Roman", "Symbol"}) {
        SCOPED_TRACE(face);
        // putchar places cells without a per-face raise, so getraise returns 0 for every face
        // listed.
        EXPECT_EQ(getraise(QLatin1String(face)), 0.0);
    }
}

} // namespace
} // namespace tesmo
