#include "canvas/halftone.h"

#include "qstring_printer.h"

#include <gtest/gtest.h>

using namespace tesmo;

namespace {

QImage filled(QRgb colour, QImage::Format format = QImage::Format_RGB32)
{
    QImage picture(40, 30, format);
    picture.fill(colour);
    return picture;
}

double inkedShare(const QImage& mask)
{
    qint64 inked = 0;
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            inked += mask.pixelIndex(x, y);
    return double(inked) / (qint64(mask.width()) * mask.height());
}

// White paper takes no dot and black fills every cell; a grey inks its share
// of each cell. With the dot that grows from the cell's middle as the sum of
// two cosines, half darkness inks half the cell exactly (the cell less the
// dot is the dot again, moved by half a period), and the share grows with
// the grey.
TEST(Halftone, GreyBecomesItsShareOfInk)
{
    const QSize size(700, 500);
    const double pxPerMm = 70.0; // 8.75 pixels to a period
    struct Case {
        QRgb colour;
        double minShare, maxShare;
    };
    const Case cases[] = {
        {qRgb(255, 255, 255), 0.0, 0.0},  {qRgb(0, 0, 0), 1.0, 1.0},     {qRgb(128, 128, 128), 0.48, 0.52},
        {qRgb(204, 204, 204), 0.08, 0.3}, {qRgb(51, 51, 51), 0.7, 0.92},
    };
    for (const Case& c : cases) {
        const QImage mask = halftoneMask(filled(c.colour), size, pxPerMm, {});
        EXPECT_EQ(mask.size(), size);
        EXPECT_EQ(mask.format(), QImage::Format_Mono);
        const double share = inkedShare(mask);
        EXPECT_GE(share, c.minShare) << qGray(c.colour);
        EXPECT_LE(share, c.maxShare) << qGray(c.colour);
    }
}

// A transparent picture lies on white paper: nothing of it is inked.
TEST(Halftone, TransparentIsWhite)
{
    const QImage mask = halftoneMask(filled(qRgba(0, 0, 0, 0), QImage::Format_ARGB32), {100, 100}, 70.0, {});
    EXPECT_EQ(inkedShare(mask), 0.0);
}

// Light grey gives separate dots one period apart along the screen's
// direction: at 0° the dots of a row are whole periods apart in x.
TEST(Halftone, DotsSitOnePeriodApart)
{
    const double pxPerMm = 100.0; // 80 lines per cm: 12.5 pixels
    const QImage mask = halftoneMask(filled(qRgb(220, 220, 220)), {500, 50}, pxPerMm, {80.0, 0.0});
    // Dots are centred where the screen's coordinates are whole: x + 0.5 a
    // whole number of periods, on rows where y + 0.5 is too.
    for (int k = 1; k < 39; ++k) {
        EXPECT_EQ(mask.pixelIndex(int(k * 12.5), 12), 1) << k;
        EXPECT_EQ(mask.pixelIndex(int(k * 12.5 + 6.25), 12), 0) << k;
    }
}

TEST(Halftone, ScreenTooFineForTheRasterIsRefused)
{
    struct Case {
        double pxPerMm;
        HalftoneScreen screen;
        bool refused;
    };
    const Case cases[] = {
        {70.0, {80.0, 45.0}, false}, // 2800 px over 40 mm: 8.75 pixels to a period
        {25.0, {80.0, 45.0}, true},  // 1000 px over 40 mm: 3.125 pixels
        {25.0, {62.5, 45.0}, false}, // four pixels exactly
        {25.0, {63.0, 45.0}, true},  {70.0, {0.0, 45.0}, true},
        {70.0, {-80.0, 45.0}, true}, {70.0, {80.0, qQNaN()}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(!halftoneScreenProblem(c.pxPerMm, c.screen).isEmpty(), c.refused)
            << c.pxPerMm << " " << c.screen.linesPerCm;
    EXPECT_EQ(halftoneScreenProblem(6.25, {}),
              QStringLiteral("Растр 80 лин/см мельче точек рабочего растра: при этом разрешении — не больше "
                             "15 лин/см; увеличьте «Разрешение в пикселях»"));
}

} // namespace
