#include "check/pixel_scale.h"

#include <gtest/gtest.h>

using namespace tesmo;

// A whole number of pixels is the millimetres a hand computation gives, to
// the last bit, and a limit typed in millimetres is its whole pixels: a
// part drawn at its limit is not a hair short of it.
TEST(PixelScale, PixelsAndMillimetresWithoutDrift)
{
    struct Case {
        double sealMm;
        int sizePx;
        double mm;
        double px;
    };
    const Case cases[] = {
        {40, 2800, 0.2, 14},    // 0.2 / (40 / 2800) is 14.000000000000002
        {40, 2800, 0.15, 10.5}, // 10.5 × (40 / 2800) is 0.15000000000000002
        {40, 2800, 0.3, 21},   {40, 1000, 0.4, 10},  {100, 7000, 0.3, 21},
        {200, 14000, 0.2, 14}, {45, 3150, 0.21, 14.7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mm << " mm of " << c.sealMm << " mm at " << c.sizePx);
        const PixelScale scale{c.sealMm, c.sizePx};
        EXPECT_EQ(scale.px(c.mm), c.px);
        EXPECT_EQ(scale.mm(c.px), c.mm);
    }
}
