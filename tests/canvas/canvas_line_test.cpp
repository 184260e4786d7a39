/*
 * Tests canvas::lineWithoutEnd. A line inks each pixel from its start up to its end pixel, but not
 * that pixel. A zero-length line draws nothing. Ends far outside a 150 x 150 picture still ink
 * exactly the pixels on it.
 */
#include "canvas/canvas.h"

#include <gtest/gtest.h>

using namespace tesmo;

namespace {

const QRgb Black = qRgb(0, 0, 0);
const QRgb White = qRgb(255, 255, 255);

// Counts non-white pixels, so on a whiteImage it is the number of pixels a call inked.
int inkCount(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += canvas::pixel(image, x, y) != White;
    return count;
}

} // namespace

TEST(CanvasLine, LeavesOutTheEndPixel)
{
    QImage image = canvas::whiteImage(20, 20);
    canvas::lineWithoutEnd(image, QPoint(2, 3), QPoint(12, 3), Black);
    EXPECT_EQ(canvas::pixel(image, 2, 3), Black);
    EXPECT_EQ(canvas::pixel(image, 11, 3), Black);
    EXPECT_EQ(canvas::pixel(image, 12, 3), White);
    // From x = 2 to 12 on row 3, the pixels 2..11 are inked: 10 in all.
    EXPECT_EQ(inkCount(image), 10);

    canvas::lineWithoutEnd(image, QPoint(5, 5), QPoint(5, 5), Black); // a point: nothing
    EXPECT_EQ(inkCount(image), 10);
}

// Lines from far outside (an absurd typed size) are cut to the picture and
// still draw exactly their visible pixels.
TEST(CanvasLine, FarEndsDrawTheVisiblePart)
{
    struct Case {
        const char* what;
        QPoint from, to;
        QPoint inside[2];
        int ink;
    };
    // "ends inside" inks rows 0..99 and leaves its end at 100: 100 pixels. "misses" runs on row
    // -5, above the picture. Its (-1, -1) points fail image.valid and are skipped.
    const Case cases[] = {
        {"horizontal", {-2000000000, 7}, {2000000000, 7}, {{0, 7}, {149, 7}}, 150},
        {"diagonal", {-1000000, -1000000}, {1000000, 1000000}, {{0, 0}, {149, 149}}, 150},
        {"ends inside", {40, -3000000}, {40, 100}, {{40, 0}, {40, 99}}, 100},
        {"misses", {-1000000, -5}, {1000000, -5}, {{-1, -1}, {-1, -1}}, 0},
    };
    for (const Case& c : cases) {
        QImage image = canvas::whiteImage(150, 150);
        canvas::lineWithoutEnd(image, c.from, c.to, Black);
        EXPECT_EQ(inkCount(image), c.ink) << c.what;
        for (QPoint p : c.inside)
            if (image.valid(p)) {
                EXPECT_EQ(canvas::pixel(image, p.x(), p.y()), Black) << c.what;
            }
    }
}
