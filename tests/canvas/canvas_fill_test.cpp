#include "canvas/canvas.h"

#include <gtest/gtest.h>

#include <QPainter>

using namespace tesmo;

namespace {

// A picture as large as a working raster, in colours that show every pixel.
constexpr int Side = 1200;

QImage speckled()
{
    QImage image(Side, Side, QImage::Format_RGB32);
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x)
            image.setPixel(x, y, qRgb(x % 251, y % 241, (x + y) % 239));
    return image;
}

TEST(CanvasFill, ClearingWhitensEveryRow)
{
    QImage image = speckled();
    canvas::clearWhite(image);
    QImage white(Side, Side, QImage::Format_RGB32);
    white.fill(Qt::white);
    EXPECT_EQ(image, white);
}

TEST(CanvasFill, ARegionIsFilledExactlyAsThePainterFillsIt)
{
    // Boxes above, across and below the middle row, and one off the picture.
    const QRegion region = QRegion(100, 50, 900, 1000, QRegion::Ellipse) + QRect(0, 590, Side, 20)
                           + QRect(Side - 30, Side - 30, 100, 100);
    for (const QRgb colour : {qRgb(255, 255, 255), qRgb(10, 120, 200)}) {
        QImage filled = speckled();
        canvas::fillRegion(filled, region, colour);
        QImage expected = speckled();
        QPainter painter(&expected);
        painter.setClipRegion(region);
        painter.fillRect(expected.rect(), QColor::fromRgb(colour));
        painter.end();
        EXPECT_EQ(filled, expected) << std::hex << colour;
    }
}

} // namespace
