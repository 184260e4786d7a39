#include "render/centre_picture_halftone.h"

#include "canvas/canvas.h"
#include "render/renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace tesmo;

namespace {

bool inkAt(const QImage& picture, int x, int y)
{
    return canvas::pixel(picture, x, y) != qRgb(255, 255, 255);
}

// The screen's period in pixels, measured in the middle of the picture along
// the direction angleDeg as a repeat of the pattern: the picture shifted by
// a whole number of periods along the screen's direction matches itself.
// Among the shifts of about `count` periods of the size expected (the
// nearest pixel to each length from count - 1/2 to count + 1/2 periods), the
// one that matches best; its length over count. A shift of some 80 pixels
// rounded to a whole pixel is within one per cent of its length.
double measuredPeriodPx(const QImage& picture, double angleDeg, double expectedPx, int windowPx)
{
    const int count = std::max(1, int(std::lround(80.0 / expectedPx)));
    const double turn = angleDeg * std::numbers::pi / 180.0;
    const int x0 = picture.width() / 2 - windowPx / 2;
    const int y0 = picture.height() / 2 - windowPx / 2;
    double bestMatch = -1.0;
    double bestLength = 0.0;
    for (double length = (count - 0.5) * expectedPx; length <= (count + 0.5) * expectedPx; length += 0.1) {
        const int dx = int(std::lround(length * std::cos(turn)));
        const int dy = int(std::lround(-length * std::sin(turn)));
        qint64 same = 0;
        for (int y = y0; y < y0 + windowPx; ++y)
            for (int x = x0; x < x0 + windowPx; ++x)
                same += inkAt(picture, x, y) == inkAt(picture, x + dx, y + dy);
        const double match = double(same) / (qint64(windowPx) * windowPx);
        if (match > bestMatch) {
            bestMatch = match;
            bestLength = std::hypot(dx, dy);
        }
    }
    return bestLength / count;
}

QImage grey(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(qRgb(128, 128, 128));
    return picture;
}

// The screen measured on the rendered seal keeps the ruling asked for at
// the seal's true size, whatever the raster, the seal's size, the angle, and
// whether the slot is sized with the seal or drawn at a share of its own
// pixels.
TEST(CentrePictureHalftone, RenderedScreenHasTheRulingAsked)
{
    struct Case {
        int sealSizeMm, rasterPx;
        HalftoneScreen screen;
        bool autoSize;
        int widthPct;
    };
    const Case cases[] = {
        {40, 2800, {80.0, 45.0}, true, 90}, {40, 1400, {80.0, 45.0}, true, 90},
        {40, 1000, {60.0, 45.0}, true, 90}, {50, 2800, {100.0, 15.0}, true, 60},
        {40, 2800, {60.0, 0.0}, true, 90},  {40, 2800, {80.0, 30.0}, false, 50},
    };
    for (const Case& c : cases) {
        SealDocument doc;
        doc.SealSizeMm = c.sealSizeMm;
        doc.OutlineRadiusMm = c.sealSizeMm / 2.0 - 1.0;
        doc.RasterResolutionPx = c.rasterPx;
        CentrePicture& slot = doc.picture(1);
        slot.PictureEnabled = true;
        slot.PictureAutoSize = c.autoSize;
        slot.PictureWidthPct = c.widthPct;
        slot.PictureHeightPct = c.widthPct;
        slot.PictureMask = centrePictureHalftone(doc, 1, grey(1000, 1000), c.screen);
        ASSERT_FALSE(slot.PictureMask.isNull());

        QImage raster(c.rasterPx, c.rasterPx, QImage::Format_RGB32);
        RenderOptions options;
        options.create = true;
        preview(doc, raster, options);
        const double pxPerMm = double(c.rasterPx) / c.sealSizeMm;
        const double askedPx = 10.0 / c.screen.linesPerCm * pxPerMm;
        const double periodMm
            = measuredPeriodPx(raster, c.screen.angleDeg, askedPx, int(2.0 * pxPerMm)) / pxPerMm;
        EXPECT_NEAR(10.0 / periodMm, c.screen.linesPerCm, 0.02 * c.screen.linesPerCm)
            << c.sealSizeMm << " mm, " << c.rasterPx << " px, " << c.screen.angleDeg << "°";
    }
}

// No mask where there is no size to make the screen for, or the working
// raster is too coarse to hold it.
TEST(CentrePictureHalftone, NoMaskWhereTheScreenCannotBeMade)
{
    SealDocument doc;
    doc.RasterResolutionPx = 2800;
    EXPECT_FALSE(centrePictureHalftone(doc, 2, grey(10, 10), {}).isNull());
    doc.picture(2).PictureWidthPct = 999; // nine times the seal
    EXPECT_TRUE(centrePictureHalftone(doc, 2, grey(10, 10), {}).isNull());
    doc.picture(2).PictureWidthPct = 0;
    EXPECT_TRUE(centrePictureHalftone(doc, 2, grey(10, 10), {}).isNull());
    doc.picture(2).PictureWidthPct = 90;
    doc.RasterResolutionPx = 1000; // 3.1 pixels to a period of 80 lines per cm
    EXPECT_TRUE(centrePictureHalftone(doc, 2, grey(10, 10), {}).isNull());
}

} // namespace
