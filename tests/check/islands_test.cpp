#include "check/islands.h"
#include "check/pixel_scale.h"

#include <gtest/gtest.h>

using namespace tesmo;

namespace {

// A mask of `side` pixels with a square of `square` pixels at (left, top).
BitMask withSquare(int side, int left, int top, int square)
{
    BitMask mask;
    mask.width = side;
    mask.height = side;
    mask.bits.assign(size_t(side) * size_t(side), 0);
    for (int y = top; y < top + square; ++y)
        for (int x = left; x < left + square; ++x)
            mask.bits[size_t(y) * size_t(side) + size_t(x)] = 1;
    return mask;
}

} // namespace

// A dot smaller than the limit each way is found, with its size; one at the
// limit is not (0.7 mm of a 40 mm seal at 2800 pixels is 49 pixels), nor one
// cut by the picture's edge, which goes on beyond it.
TEST(Islands, DotsBelowTheLimit)
{
    const double limitPx = PixelScale{40, 2800}.px(0.7);
    struct Case {
        const char* name;
        int left;
        int square;
        int foundPx; // 0: none found
    };
    const Case cases[] = {
        {"a pixel", 50, 1, 1},
        {"48 px", 50, 48, 48},
        {"49 px, at the limit", 50, 49, 0},
        {"50 px", 50, 50, 0},
        {"10 px at the edge", 0, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Island> found = smallIslands(withSquare(200, c.left, 60, c.square), limitPx);
        if (c.foundPx == 0) {
            EXPECT_TRUE(found.empty());
            continue;
        }
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].sizePx, c.foundPx);
    }
}
