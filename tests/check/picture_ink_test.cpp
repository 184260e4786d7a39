#include "check/picture_ink.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

using namespace tesmo;

namespace {

constexpr int PictureSide = 600;

// Ink as round dots of radiusPx at the given middles, no item owning any.
struct DotPicture {
    BitMask ink;
    InkOwners owners;

    DotPicture()
    {
        ink.width = ink.height = owners.width = owners.height = PictureSide;
        ink.bits.assign(size_t(PictureSide) * PictureSide, 0);
        owners.owner.assign(size_t(PictureSide) * PictureSide, InkOwners::None);
    }
    void dot(double x, double y, double radiusPx)
    {
        for (int py = int(y - radiusPx) - 1; py <= int(y + radiusPx) + 1; ++py)
            for (int px = int(x - radiusPx) - 1; px <= int(x + radiusPx) + 1; ++px)
                if (px >= 0 && py >= 0 && px < PictureSide && py < PictureSide
                    && std::hypot(px + 0.5 - x, py + 0.5 - y) <= radiusPx)
                    ink.bits[size_t(py) * PictureSide + size_t(px)] = 1;
    }
};

// Dots on a square grid of the given period and turn, within a disc.
DotPicture grid(double periodPx, double angleDeg, double radiusPx)
{
    DotPicture picture;
    const double turn = angleDeg * std::numbers::pi / 180.0;
    const int reach = int(PictureSide / periodPx);
    for (int i = -reach; i <= reach; ++i)
        for (int j = -reach; j <= reach; ++j) {
            const double x = PictureSide / 2.0 + periodPx * (i * std::cos(turn) - j * std::sin(turn));
            const double y = PictureSide / 2.0 + periodPx * (i * std::sin(turn) + j * std::cos(turn));
            if (std::hypot(x - PictureSide / 2.0, y - PictureSide / 2.0) < PictureSide / 2.0 - 10)
                picture.dot(x, y, radiusPx);
        }
    return picture;
}

// A grid of dots is found whatever its turn, its period to one per cent;
// dark grey, where the dots run together and leave white holes, too.
TEST(PictureInk, ScreenOfDotsIsMeasured)
{
    struct Case {
        double periodPx, angleDeg, radiusPx;
    };
    for (const Case& c :
         {Case{8.75, 45.0, 2.0}, Case{8.75, 0.0, 3.0}, Case{12.0, 15.0, 4.0}, Case{8.75, 30.0, 5.0}}) {
        SCOPED_TRACE(c.periodPx);
        SCOPED_TRACE(c.angleDeg);
        const DotPicture picture = grid(c.periodPx, c.angleDeg, c.radiusPx);
        const std::optional<MeasuredScreen> screen
            = measuredScreen(pictureInk(picture.ink, picture.owners), 40.0);
        ASSERT_TRUE(screen.has_value());
        EXPECT_NEAR(screen->periodPx, c.periodPx, 0.01 * c.periodPx);
    }
}

// Dots strewn at random, and a few solid shapes, are no screen; ink that an
// item owns is no picture.
TEST(PictureInk, NoScreenWithoutAGrid)
{
    DotPicture strewn;
    std::mt19937 random(7);
    std::uniform_real_distribution<double> place(50.0, PictureSide - 50.0);
    for (int i = 0; i < 2000; ++i)
        strewn.dot(place(random), place(random), 1.5);
    EXPECT_FALSE(measuredScreen(pictureInk(strewn.ink, strewn.owners), 40.0).has_value());

    DotPicture shapes;
    shapes.dot(200, 200, 60);
    shapes.dot(400, 380, 90);
    EXPECT_FALSE(measuredScreen(pictureInk(shapes.ink, shapes.owners), 40.0).has_value());

    DotPicture owned = grid(8.75, 45.0, 2.0);
    owned.owners.owner.assign(owned.owners.owner.size(), 0);
    EXPECT_TRUE(pictureInk(owned.ink, owned.owners).box.isEmpty());
}

} // namespace
