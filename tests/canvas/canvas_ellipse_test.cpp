/*
 * Checks canvas::ellipse against canvas::insideEllipse on fourteen boxes. Each box that
 * insideEllipse returns must lie in ink of the drawn ellipse. Drawing the ellipse with those boxes
 * passed, then filling them with fillRegion, must give the whole ellipse pixel for pixel. A box
 * given with swapped corners must draw as its normalised box.
 */
#include "canvas/canvas.h"

#include <gtest/gtest.h>

using namespace tesmo;

namespace {

// Outline and fill share this colour, so a whole ellipse is one flat colour and images compare
// exactly.
const QRgb Ink = qRgb(150, 0, 0);

// Circles and flat and tall ellipses, small to large, centred or not.
struct Box {
    int left, top, right, bottom;
};
// Some boxes reach past the 200 x 200 picture, down to -400 and up to 600, so clipped ellipses are
// covered too.
const Box Boxes[] = {
    {10, 10, 40, 40}, {3, 5, 60, 29},    {20, 2, 33, 61},     {0, 0, 101, 101},       {7, 9, 180, 100},
    {40, 4, 90, 196}, {1, 1, 199, 199},  {-30, 20, 230, 180}, {60, 60, 140, 141},     {13, 17, 186, 177},
    {0, 0, 200, 200}, {2, 48, 198, 152}, {95, 95, 105, 105},  {-400, -400, 600, 600},
};

QImage wholeEllipse(const Box& b)
{
    QImage image = canvas::whiteImage(200, 200);
    canvas::ellipse(image, b.left, b.top, b.right, b.bottom, Ink, Ink);
    return image;
}

} // namespace

TEST(CanvasEllipse, TheBoxesInsideAnEllipseLieWithinItsPixels)
{
    for (const Box& b : Boxes) {
        const QImage whole = wholeEllipse(b);
        // Boxes may run off the picture, so the loops clamp to 0..199 and check only visible
        // pixels.
        for (const QRect& box : canvas::insideEllipse(b.left, b.top, b.right, b.bottom))
            for (int y = std::max(box.top(), 0); y <= std::min(box.bottom(), 199); ++y)
                for (int x = std::max(box.left(), 0); x <= std::min(box.right(), 199); ++x)
                    ASSERT_EQ(whole.pixel(x, y), Ink) << b.left << "," << b.top << " at " << x << "," << y;
    }
}

TEST(CanvasEllipse, DrawnAroundTheBoxesAndFilledGivesTheWholeEllipse)
{
    for (const Box& b : Boxes) {
        const QRegion inside = canvas::insideEllipse(b.left, b.top, b.right, b.bottom);
        QImage around = canvas::whiteImage(200, 200);
        canvas::ellipse(around, b.left, b.top, b.right, b.bottom, Ink, Ink, inside);
        canvas::fillRegion(around, inside, Ink);
        EXPECT_EQ(around, wholeEllipse(b)) << b.left << "," << b.top << "," << b.right << "," << b.bottom;
    }
    // The boxes cover most of a large ellipse.
    const QRegion inside = canvas::insideEllipse(0, 0, 200, 200);
    qint64 area = 0;
    for (const QRect& box : inside)
        area += qint64(box.width()) * box.height();
    // 0.8 * pi * 100 * 100 is about 25133 pixels, four fifths of the ellipse's area.
    EXPECT_GT(area, 0.8 * 3.14159 * 100 * 100);
}

TEST(CanvasEllipse, ABoxWithSwappedCornersIsDrawnAsTheNormalisedBox)
{
    for (const Box& b : Boxes) {
        const QImage normal = wholeEllipse(b);
        for (const Box swapped :
             {Box{b.right, b.top, b.left, b.bottom}, Box{b.left, b.bottom, b.right, b.top},
              Box{b.right, b.bottom, b.left, b.top}})
            ASSERT_EQ(wholeEllipse(swapped), normal) << b.left << "," << b.top;
    }
}
