#include "export/laser_depth_map.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cmath>

using namespace tesmo;

namespace {

// A 40 mm seal of 400 pixels (0.1 mm each) whose left quarter is ink. At
// 254 dpi the die has the raster's own pixels, 10 to the millimetre, and a
// margin of 10 pixels round it.
constexpr int SidePx = 400;
constexpr int InkColumns = 100;
constexpr int Dpi = 254;
constexpr int MarginPx = 10;
constexpr double MmPerPx = 0.1;

QImage leftQuarterInk()
{
    QImage raster(SidePx, SidePx, QImage::Format_RGB32);
    raster.fill(Qt::white);
    for (int y = 0; y < SidePx; ++y)
        for (int x = 0; x < InkColumns; ++x)
            raster.setPixel(x, y, qRgb(0, 0, 160));
    return raster;
}

// The map's grey at a pixel of the die (without the margin).
int dieGrey(const QImage& map, int x, int y)
{
    return qGray(map.pixel(x + MarginPx, y + MarginPx));
}

} // namespace

// The ink, mirrored to the right quarter, is the printing surface (white);
// the shoulder falls from its edge at the angle asked, measured over its
// pixels; beyond the shoulder's width is the floor (black).
TEST(LaserDepthMap, ShoulderFallsAtItsAngle)
{
    for (const double angle : {30.0, 45.0, 60.0}) {
        SCOPED_TRACE(angle);
        const LaserDie die{Dpi, 0.5, angle};
        const QImage map = laserDepthMap(leftQuarterInk(), 40, die);
        ASSERT_EQ(map.size(), QSize(SidePx + 2 * MarginPx, SidePx + 2 * MarginPx));
        EXPECT_EQ(map.format(), QImage::Format_Grayscale8);
        // 254 dpi is 10,000 dots a metre: 400 pixels are 40 mm.
        EXPECT_EQ(map.dotsPerMeterX(), 10000);
        EXPECT_EQ(map.dotsPerMeterY(), 10000);

        const int edge = SidePx - InkColumns; // the first ink column of the mirrored die
        for (const int y : {0, 137, SidePx - 1}) {
            for (int x = edge; x < SidePx; ++x)
                ASSERT_EQ(dieGrey(map, x, y), 255) << x << "," << y;
            // Depth in mm from grey, 255 the surface and 0 the relief's floor.
            const auto depthMm = [&](int x) { return (255 - dieGrey(map, x, y)) / 255.0 * LaserReliefMm; };
            // Pixels 1 to 4 from the edge lie on the slope (0.05 to 0.35 mm out).
            const double slope = (depthMm(edge - 4) - depthMm(edge - 1)) / (3 * MmPerPx);
            const double measured = std::atan(slope) * 180 / M_PI;
            EXPECT_NEAR(measured, angle, 0.05 * angle);
            // 0.65 mm out and beyond: the floor.
            for (int x = 0; x <= edge - 7; ++x)
                ASSERT_EQ(dieGrey(map, x, y), 0) << x << "," << y;
        }
        // The cut line round the die, white margin outside it.
        EXPECT_EQ(qGray(map.pixel(MarginPx - 1, 200)), 0);
        EXPECT_EQ(qGray(map.pixel(MarginPx + SidePx, 200)), 0);
        EXPECT_EQ(qGray(map.pixel(0, 0)), 255);
        EXPECT_EQ(qGray(map.pixel(MarginPx - 2, 200)), 255);
    }
}
