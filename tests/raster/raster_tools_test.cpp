/*
 * Tests three raster tools: rotation in place, which also leaves a copy of the old raster in a
 * second image; the negative; and the four-neighbour flood fill. The rotation is pinned by a few
 * hand-worked cases and then checked pixel by pixel against turnedAsWritten, on seeded noise and
 * on sparse strokes at many angles. Progress texts are caught through RecordedProgress and
 * compared with every percentage followed by an empty text. Flood fill cases are written as letter
 * rows through rasterFromRows.
 */
#include "qstring_printer.h"
#include "raster/flood_fill.h"
#include "raster/negative.h"
#include "raster/rotation.h"
#include "raster_fixtures.h"

#include <QPainter>
#include <QSet>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace tesmo;

namespace {

// qRgb sets full alpha, as pixel() returns for Format_RGB32, so comparing these values with pixels
// works.
const QRgb White = qRgb(255, 255, 255);
const QRgb Black = qRgb(0, 0, 0);
const QRgb Red = qRgb(255, 0, 0);
const QRgb Blue = qRgb(0, 0, 255);

// The rasters are square because turnedAsWritten takes the width as the side of both axes.
QImage whiteRaster(int side)
{
    QImage raster(side, side, QImage::Format_RGB32);
    raster.fill(White);
    return raster;
}

// A raster with shapes in several colours, none symmetric.
QImage shapesRaster()
{
    // With an odd side of 251 and shapes that are not symmetric, a wrong turn cannot pass for a
    // right one.
    QImage raster = whiteRaster(251);
    QPainter painter(&raster);
    painter.fillRect(20, 30, 90, 12, Red);
    painter.fillRect(140, 60, 7, 120, Blue);
    painter.setPen(Black);
    painter.drawLine(10, 240, 230, 15);
    painter.drawText(QRect(40, 150, 100, 40), QStringLiteral("ОБРАЗЕЦ"));
    return raster;
}

// Any non-white pixel counts as ink, so checking this set also catches stray pixels of any colour.
QSet<QPoint> inkedPixels(const QImage& raster)
{
    QSet<QPoint> inked;
    for (int y = 0; y < raster.height(); ++y)
        for (int x = 0; x < raster.width(); ++x)
            if (raster.pixel(x, y) != White)
                inked.insert({x, y});
    return inked;
}

} // namespace

// Only the raster is checked here; what rimage receives is checked in the noise test.
TEST(Rotation, AWholeTurnOrNoneLeavesTheRasterAsItWas)
{
    const QImage original = shapesRaster();
    for (int degrees : {0, 360, -360}) {
        QImage raster = original;
        QImage rimage;
        rotateRaster(raster, rimage, degrees, nullptr);
        EXPECT_EQ(raster, original) << degrees;
    }
}

// With c = 125, the pixel is 100 to the right of the centre. At 90° it goes to (125 + round(100 *
// cos 90°), 125 + round(100 * sin 90°)) = (125, 225). The progress shows 0% to 100% once each,
// then an empty text.
TEST(Rotation, AQuarterTurnCarriesRightOfTheCentreToBelowIt)
{
    QImage raster = whiteRaster(250); // centre 125
    raster.setPixel(225, 125, Red);
    QImage rimage;
    RecordedProgress progress;
    rotateRaster(raster, rimage, 90, &progress);
    EXPECT_EQ(inkedPixels(raster), (QSet<QPoint>{{125, 225}})) << "a lone pixel is copied alone";
    EXPECT_EQ(raster.pixel(125, 225), Red);

    QStringList expected = everyPercent(QStringLiteral("Поворот печати: "));
    expected << QString();
    EXPECT_EQ(progress.texts, expected);
}

// The corner is at (-125, -125) from the centre. At 45° it goes to y = 125 + round(-250 * 0.7071)
// = 125 - 177 = -52. Places that no pixel lands on stay white.
TEST(Rotation, ACornerTurnedByFortyFiveDegreesIsLostAndTheNewCornersAreWhite)
{
    QImage raster = whiteRaster(250);
    raster.fill(Black);
    raster.setPixel(0, 0, Red); // lands 52 pixels above the raster
    QImage rimage;
    rotateRaster(raster, rimage, 45, nullptr);
    for (QPoint corner : {QPoint(0, 0), QPoint(249, 0), QPoint(0, 249), QPoint(249, 249)})
        EXPECT_EQ(raster.pixel(corner), White) << corner.x() << "," << corner.y();
    EXPECT_EQ(raster.pixel(125, 125), Black);
    EXPECT_FALSE(inkedPixels(raster).isEmpty());
    for (QPoint p : inkedPixels(raster))
        ASSERT_NE(raster.pixel(p), Red);
}

// The red run at 135–137 turns to x 125, and each of its pixels but the last also paints x 126.
// The last one, 137, is followed by white, and 145 is followed by blue, so neither adds a pixel.
TEST(Rotation, ARunOfOneColourGetsAPixelRightOfEachOfItsPixelsButTheLast)
{
    QImage raster = whiteRaster(250);
    for (int x = 135; x <= 137; ++x)
        raster.setPixel(x, 125, Red);
    raster.setPixel(145, 125, Red); // red then blue: no extra pixel
    raster.setPixel(146, 125, Blue);
    QImage rimage;
    rotateRaster(raster, rimage, 90, nullptr);
    EXPECT_EQ(
        inkedPixels(raster),
        (QSet<QPoint>{{125, 135}, {126, 135}, {125, 136}, {126, 136}, {125, 137}, {125, 145}, {125, 146}}));
    EXPECT_EQ(raster.pixel(125, 146), Blue);
}

namespace {

// The turn as it is defined: columns outer, rows inner, each inked pixel
// carried to its nearest place (halves to even), its right-hand neighbour's
// place painted first where the colour runs on, later pixels painting over
// earlier ones. Slow and plain, to hold the quick turn against.
QImage turnedAsWritten(const QImage& raster, int degrees)
{
    // c = side / 2, and std::nearbyint in the default rounding mode takes halves to even.
    const double theta = degrees * std::numbers::pi / 180;
    const double cs = std::cos(theta), sn = std::sin(theta);
    const int side = raster.width(), c = side / 2;
    QImage turned = whiteRaster(side);
    auto paint = [&](int x, int y, QRgb colour) {
        if (x >= 0 && y >= 0 && x < side && y < side)
            turned.setPixel(x, y, colour);
    };
    for (int x = 0; x < side; ++x) {
        for (int y = 0; y < side; ++y) {
            const QRgb p = raster.pixel(x, y);
            if (p == White)
                continue;
            const int newX = c + int(std::nearbyint((x - c) * cs - (y - c) * sn));
            const int newY = c + int(std::nearbyint((y - c) * cs + (x - c) * sn));
            // The neighbour's place is painted before the pixel's own, so where two places meet,
            // the pixel's own colour lands last. Pixels in the last column have no neighbour to
            // test.
            if (x + 1 < side && raster.pixel(x + 1, y) == p)
                paint(newX + 1, newY, p);
            paint(newX, newY, p);
        }
    }
    return turned;
}

} // namespace

TEST(Rotation, OverlappingPlacesTakeTheColourOfTheLastPixelColumnsFirst)
{
    // The fixed seed makes the noise and the strokes the same on every run. Only the upper 16 bits
    // of the state are used.
    quint32 seed = 12345;
    auto random = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 16;
    };
    const QRgb colours[] = {White, Red, Blue, Black};
    // Noise in three colours and white: nearly every place is painted by
    // two or more pixels, and runs of one colour are short.
    QImage noise = whiteRaster(263);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, colours[random() % 4]);
    // Short strokes strewn over a larger white ground, one of them ending
    // in the last column: most of the raster is passed over as white.
    QImage strokes = whiteRaster(523);
    // There are 300 strokes of length 0 to 8, each cut off at the last column.
    for (int stroke = 0; stroke < 300; ++stroke) {
        const int x = int(random() % 523), y = int(random() % 523), length = int(random() % 9);
        const QRgb colour = colours[1 + random() % 3];
        for (int i = 0; i < length && x + i < 523; ++i)
            strokes.setPixel(x + i, y, colour);
    }
    // This stroke reaches column 522, so the reference's last-column case is hit.
    for (int x = 510; x < 523; ++x)
        strokes.setPixel(x, 300, Blue);

    for (const QImage& original : {noise, strokes}) {
        for (const int degrees : {1, 7, 15, 30, 45, 60, 89, 90, 135, 180, 200, -15, -100, 359}) {
            QImage raster = original;
            QImage rimage;
            rotateRaster(raster, rimage, degrees, nullptr);
            // ASSERT stops at the first wrong angle, so one fault does not repeat for every later
            // angle.
            ASSERT_EQ(raster, turnedAsWritten(original, degrees)) << original.width() << " px, " << degrees;
            EXPECT_EQ(rimage, original) << "the copy of the raster as it was";
        }
    }
}

// The point (25, 35) lies inside the red rectangle. Each channel is inverted, so white becomes
// black and red becomes cyan.
TEST(Negative, InvertsEveryPixelAndTwiceGivesTheRasterBack)
{
    const QImage original = shapesRaster();
    QImage raster = original;
    RecordedProgress progress;
    negative(raster, &progress);
    EXPECT_EQ(raster.pixel(0, 0), Black) << "the white ground turns black";
    EXPECT_EQ(raster.pixel(25, 35), qRgb(0, 255, 255)) << "red turns cyan";
    QStringList expected = everyPercent(QStringLiteral("Негатив: "));
    expected << QString();
    EXPECT_EQ(progress.texts, expected);

    negative(raster, nullptr);
    EXPECT_EQ(raster, original);
}

TEST(FloodFill, PaintsThePixelsOfTheSeedsColourConnectedThroughFourNeighbours)
{
    // Each case gives the raster before and after a fill from seed in colour. Diagonal touches do
    // not connect pixels, so the diagonal of ink closes its corner, and the ring's middle dot
    // stays black.
    const struct {
        const char* what;
        std::vector<const char*> before;
        QPoint seed;
        QRgb colour;
        std::vector<const char*> after;
    } cases[] = {
        {"the ground, up to the ink around it",
         {"WWWWWWWW", "WKKKKKWW", "WKWWWKWW", "WKWWWKWW", "WKKKKKWW", "WWWWWWWW"},
         {7, 5},
         Red,
         {"RRRRRRRR", "RKKKKKRR", "RKWWWKRR", "RKWWWKRR", "RKKKKKRR", "RRRRRRRR"}},
        {"a diagonal of ink closes the corner",
         {"WWWK", "WWKW", "WKWW", "KWWW"},
         {0, 0},
         Blue,
         {"BBBK", "BBKW", "BKWW", "KWWW"}},
        {"a stroke, and nothing not connected to it",
         {"WRRRW", "WWWRW", "BBWRW", "WRWWW"},
         {1, 0},
         qRgb(0, 255, 0),
         {"WGGGW", "WWWGW", "BBWGW", "WRWWW"}},
        {"a pocket reached from below, then back down its other side",
         {"WWWWWWW", "WKKKKKW", "WKWWWKW", "WKWKWKW", "WWWKWWW"},
         {6, 0},
         Red,
         {"RRRRRRR", "RKKKKKR", "RKRRRKR", "RKRKRKR", "RRRKRRR"}},
        {"a ring around a hole",
         {"KKKKK", "KWWWK", "KWKWK", "KWWWK", "KKKKK"},
         {1, 1},
         Blue,
         {"KKKKK", "KBBBK", "KBKBK", "KBBBK", "KKKKK"}},
    };
    for (const auto& c : cases) {
        QImage raster = rasterFromRows(c.before);
        floodFill(raster, c.seed, c.colour);
        EXPECT_EQ(raster, rasterFromRows(c.after)) << c.what;
    }
}

// A seed already in the fill colour changes nothing, and so do seeds off the 4 by 2 raster at x =
// -1 and x = 4.
TEST(FloodFill, ChangesNothingInItsOwnColourOrOutsideTheRaster)
{
    const QImage original = rasterFromRows({"WRRW", "WWRW"});
    for (QPoint seed : {QPoint(1, 0), QPoint(-1, 0), QPoint(4, 1)}) {
        QImage raster = original;
        floodFill(raster, seed, Red);
        EXPECT_EQ(raster, original) << seed.x() << "," << seed.y();
    }
}
