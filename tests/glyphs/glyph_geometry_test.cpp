#include "glyphs/glyph_geometry.h"

#include <gtest/gtest.h>

#include <numbers>

namespace tesmo {
namespace {


// 1000 pixels for 40 mm and a 4 mm cell: H = 100; aspect 0.5: W = 50.
GlyphCell place(GlyphPlacement p, double raise = 0)
{
    p.x = 500;
    p.y = 500;
    return placeGlyph(p, 0.5, 4.0, 1000, 40, raise);
}

TEST(GlyphGeometry, ModesAnchorTheCellAtAngleZero)
{
    struct Case {
        int mode;
        int left, top;
    };
    const Case cases[] = {
        {0, 475, 400}, // bottom middle on the point
        {1, 475, 500}, // top middle
        {2, 475, 450}, // centre
        {7, 500, 500}, // top-left corner
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        const GlyphCell cell = place({.mode = c.mode});
        EXPECT_EQ(cell.left, c.left);
        EXPECT_EQ(cell.top, c.top);
        EXPECT_EQ(cell.height, 100);
        EXPECT_EQ(cell.advance, 50);
        EXPECT_EQ(cell.escapement, 0); // drawn turned by a tenth of a degree
    }
}

TEST(GlyphGeometry, PercentagesScaleTheirOwnSideOnly)
{
    const GlyphCell wide = place({.widthPct = 200});
    EXPECT_EQ(wide.advance, 100);
    EXPECT_EQ(wide.height, 100);
    EXPECT_EQ(wide.left, 450);

    const GlyphCell low = place({.heightPct = 50});
    EXPECT_EQ(low.advance, 50);
    EXPECT_EQ(low.height, 50);
    EXPECT_EQ(low.top, 450);

    // Integer scaling truncates: 50 × 33 div 100 = 16.
    EXPECT_EQ(place({.widthPct = 33}).advance, 16);
}

TEST(GlyphGeometry, FlipTurnsHalfWayAndExchangesTopAndBottom)
{
    const GlyphCell flipped = place({.mode = 0, .angle = -std::numbers::pi, .flip = true});
    const GlyphCell top = place({.mode = 1});
    EXPECT_EQ(flipped.escapement, 0); // upright
    EXPECT_EQ(flipped.left, top.left);
    EXPECT_EQ(flipped.top, top.top); // mode 0 anchors the top of the cell

    const GlyphCell flippedTop = place({.mode = 1, .angle = -std::numbers::pi, .flip = true});
    EXPECT_EQ(flippedTop.top, 400);
    EXPECT_EQ(place({.mode = 2, .angle = -std::numbers::pi, .flip = true}).top, 450);

    // Flipped at angle 0 the cell is upside down: its corner lies right of and below the point.
    const GlyphCell upsideDown = place({.mode = 1, .angle = 0, .flip = true});
    EXPECT_EQ(upsideDown.escapement, 1800);
    EXPECT_EQ(upsideDown.left, 525);
    EXPECT_EQ(upsideDown.top, 600);
}

TEST(GlyphGeometry, CellTurnsWithTheReadingDirection)
{
    // Reading upward: the cell's downward direction points right, so its
    // bottom middle lies on the point when the corner is H to the left and
    // W/2 below.
    const GlyphCell up = place({.mode = 0, .angle = std::numbers::pi / 2});
    EXPECT_EQ(up.escapement, 900);
    EXPECT_EQ(up.left, 400);
    EXPECT_EQ(up.top, 525);
}

TEST(GlyphGeometry, RaiseMovesTheCellAgainstItsDownwardDirection)
{
    EXPECT_EQ(place({.mode = 0}, 0.1).top, 390);
    EXPECT_EQ(place({.mode = 0}, 0.1).left, 475);
    EXPECT_EQ(place({.mode = 0, .angle = std::numbers::pi / 2}, 0.1).left, 390);
}

TEST(GlyphGeometry, TinyAndHugeCellsAreEmpty)
{
    GlyphPlacement p;
    EXPECT_TRUE(placeGlyph(p, 0.5, 0.00001, 2800, 40, 0).empty()); // the blank of an empty line
    EXPECT_TRUE(placeGlyph(p, 0.5, 1e300, 2800, 40, 0).empty());
    EXPECT_TRUE(placeGlyph(p, 0.5, 4.0, 1000, 40, 0).advance > 0);
    EXPECT_TRUE(placeGlyph(p, 0.0, 4.0, 1000, 40, 0).empty()); // no advance
}

} // namespace
} // namespace tesmo
