// The pixels of one ink before tracing: specks left out, and the reach of
// one colour under the next.

#include "export/ink_mask.h"

#include <gtest/gtest.h>

using namespace tesmo;

namespace {

// A mask drawn as text: '#' ink, '.' white.
InkMask maskOf(const std::vector<std::string>& rows)
{
    // The width comes from the first row and the pixels are appended row after row, so the rows
    // must be non-empty and all as long as the first.
    InkMask mask{int(rows.front().size()), int(rows.size()), {}};
    for (const std::string& row : rows)
        for (char c : row)
            mask.pixels.push_back(c == '#');
    return mask;
}

} // namespace

// As the cases show, size is not a count of pixels: at a 3 px dot a 2 by 2 island goes while a 6
// by 1 line stays. Ink joins across corners, white holes join only by their sides, and white
// touching the raster's side is never a hole.
TEST(InkMask, SpecksSmallerThanTheDotAreLeftOut)
{
    const struct {
        const char* what;
        double minDotPx;
        std::vector<std::string> before;
        std::vector<std::string> after;
    } cases[] = {
        {"a 2 px island goes, a 3 px one stays",
         3,
         {"........", ".##.###.", ".##.###.", "....###.", "........"},
         {"........", "....###.", "....###.", "....###.", "........"}},
        {"an island joined by a corner is one",
         3,
         {"......", ".#....", "..#...", "...#..", "......"},
         {"......", ".#....", "..#...", "...#..", "......"}},
        {"a thin line is long, not small",
         3,
         {"........", ".######.", "........"},
         {"........", ".######.", "........"}},
        {"a small hole is filled; one joined by a corner only is two",
         3,
         {"#######", "#..####", "#..##.#", "####.##", "#######"},
         {"#######", "#######", "#######", "#######", "#######"}},
        {"white reaching the side is no hole",
         3,
         {"..####", "..####", "######"},
         {"..####", "..####", "######"}},
        {"no dot keeps all", 0, {"#....", "...#.", "....."}, {"#....", "...#.", "....."}},
    };
    // removeSpecks changes the mask in place; only the pixels are compared, since both masks come
    // from text of the same size.
    for (const auto& c : cases) {
        InkMask mask = maskOf(c.before);
        removeSpecks(mask, c.minDotPx);
        EXPECT_EQ(mask.pixels, maskOf(c.after).pixels) << c.what;
    }
}

// Navy fills columns 0 to 3 and red columns 4 to 9 of rows 0 to 2. Listing red as drawn over navy
// widens navy's mask to columns 4 and 5; without it navy keeps its own four columns, and the white
// row 3 never joins.
TEST(InkMask, AColourReachesTwoPixelsUnderTheColourDrawnOverIt)
{
    // Navy on the left, red on the right, white below.
    QImage raster(10, 4, QImage::Format_RGB32);
    raster.fill(Qt::white);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 10; ++x)
            raster.setPixel(x, y, x < 4 ? qRgb(0, 0, 128) : qRgb(200, 0, 40));
    const InkMask navy = inkMask(raster, 0x000080, {0xC80028});
    const InkMask alone = inkMask(raster, 0x000080, {});
    for (int x = 0; x < 10; ++x) {
        EXPECT_EQ(navy.at(x, 0), x < 6) << x;
        EXPECT_EQ(alone.at(x, 0), x < 4) << x;
        EXPECT_EQ(navy.at(x, 3), 0) << x; // never under white
    }
}
