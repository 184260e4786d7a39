#include "canvas/canvas.h"
#include "canvas/large_picture.h"

#include <gtest/gtest.h>

using namespace tesmo;

TEST(LargePicture, IsAnOrdinaryPictureToDrawOnCopyAndDrop)
{
    // Smaller than a huge page (made as usual), one and a half, the largest
    // raster: each holds what is drawn, and a copy changes apart from it.
    for (const int side : {250, 900, 2800}) {
        QImage picture = largePicture(side, side);
        ASSERT_EQ(picture.size(), QSize(side, side));
        EXPECT_EQ(picture.format(), QImage::Format_RGB32);
        canvas::clearWhite(picture);
        picture.setPixel(side - 1, side - 1, qRgb(0, 0, 128));
        QImage copy = picture;
        copy.setPixel(0, 0, qRgb(200, 0, 40));
        EXPECT_EQ(picture.pixel(0, 0), qRgb(255, 255, 255)) << side;
        EXPECT_EQ(picture.pixel(side - 1, side - 1), qRgb(0, 0, 128)) << side;
        EXPECT_EQ(copy.pixel(side - 1, side - 1), qRgb(0, 0, 128)) << side;
        EXPECT_EQ(copy.pixel(0, 0), qRgb(200, 0, 40)) << side;
    }
}
