// The TIFF for the stamp maker, checked by libtiff's tiffinfo and decoded by
// Qt's TIFF reader.

#include "export/picture_export.h"
#include "qstring_printer.h"
#include "tiff_info.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tesmo;
using namespace tesmo::testing_tiff;

namespace {

// Millimetres in an inch, used to turn the file's pixels per inch back into the seal's size in
// millimetres.
constexpr double MmPerInch = 25.4;

// A white picture with a ring of ink and a few dots, as a seal is; an odd
// width, so that the last byte of a 1-bit row is only partly the picture's.
QImage inkedSeal(int side, QRgb ink)
{
    QImage seal(side, side, QImage::Format_RGB32);
    seal.fill(Qt::white);
    // The ring is every pixel whose squared distance r2 from the centre lies strictly between
    // (side / 3)² and (side / 3 + 4)². For side 250 that is 83² = 6889 < r2 < 87² = 7569, a band
    // about four pixels wide.
    const int centre = side / 2;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const int r2 = (x - centre) * (x - centre) + (y - centre) * (y - centre);
            if (r2 > (side / 3) * (side / 3) && r2 < (side / 3 + 4) * (side / 3 + 4))
                seal.setPixel(x, y, ink);
        }
    // The two corner dots put ink in the first bit of the first row and the last pixel of the last
    // row, so ink reaches the edges of the packed rows, not only the ring.
    seal.setPixel(0, 0, ink);
    seal.setPixel(side - 1, side - 1, ink);
    return seal;
}

// Each call writes to the same seal.tif in dir, so a loop reads one case's file before the next
// case overwrites it; an empty string from savePicture means the save succeeded.
QString savedTiff(const QTemporaryDir& dir, const QImage& raster, int sealMm)
{
    const QString path = dir.filePath(QStringLiteral("seal.tif"));
    EXPECT_EQ(savePicture(raster, sealMm, PictureFormat::Tiff, path), QString());
    return path;
}

} // namespace

TEST(TiffFile, ResolutionGivesTheSealsSizeFromTenTo200Millimetres)
{
    // Sides from 250 to 2800 pixels, some odd, against seal sizes at and inside both ends of
    // 10..200 mm. For 1000 px at 40 mm the file must hold 1000 × 25.4 / 40 = 635 ppi, and 1000 /
    // 635 × 25.4 gives 40 back.
    const struct {
        int side;
        int sealMm;
    } cases[] = {{250, 10},   {250, 200}, {251, 197},  {333, 37},  {1000, 40},
                 {1001, 123}, {2800, 10}, {2800, 199}, {2800, 200}};
    QTemporaryDir dir;
    for (const auto& c : cases) {
        const TiffInfo info = tiffInfo(savedTiff(dir, inkedSeal(c.side, qRgb(0, 0, 0)), c.sealMm));
        EXPECT_EQ(info.width, c.side);
        EXPECT_EQ(info.bitsPerSample, 1) << c.side << " px, " << c.sealMm << " mm";
        EXPECT_EQ(info.pixelsPerInchX, info.pixelsPerInchY);
        // Asserted before the next check divides by it, so a missing resolution ends the test
        // instead of dividing by zero.
        ASSERT_GT(info.pixelsPerInchX, 0);
        EXPECT_NEAR(c.side / info.pixelsPerInchX * MmPerInch, c.sealMm, 0.05)
            << c.side << " px, " << c.sealMm << " mm";
    }
}

TEST(TiffFile, ASealOfOneInkIsBilevelMinIsWhiteGroup4WithItsInkBlack)
{
    // Bilevel as the makers' RIPs read it, whatever the ink's colour; a seal
    // of one colour only (all white, all ink) too.
    QImage allInk(99, 99, QImage::Format_RGB32);
    // A blue fill of every pixel gives a seal of one ink and no white at all.
    allInk.fill(QColor(0x10, 0x30, 0xC0));
    QImage allWhite(99, 99, QImage::Format_RGB32);
    allWhite.fill(Qt::white);
    const struct {
        const char* what;
        QImage raster;
    } cases[] = {
        {"black ink", inkedSeal(1001, qRgb(0, 0, 0))},
        {"blue ink", inkedSeal(1001, qRgb(0x10, 0x30, 0xC0))},
        {"red ink, eight pixels a byte", inkedSeal(256, qRgb(200, 0, 40))},
        {"all ink", allInk},
        {"all white", allWhite},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        const QString path = savedTiff(dir, c.raster, 40);
        const TiffInfo info = tiffInfo(path);
        EXPECT_EQ(info.bitsPerSample, 1) << c.what;
        EXPECT_EQ(info.samplesPerPixel, 1) << c.what;
        EXPECT_EQ(info.compression, QStringLiteral("CCITT Group 4")) << c.what;
        EXPECT_EQ(info.photometric, QStringLiteral("min-is-white")) << c.what;
        // The expected decode: every pixel that is not pure white becomes black, because a bilevel
        // file keeps only ink against white whatever the ink's colour. An all-white seal is left
        // unchanged.
        QImage blackInk = c.raster;
        for (int y = 0; y < blackInk.height(); ++y)
            for (int x = 0; x < blackInk.width(); ++x)
                if (blackInk.pixel(x, y) != qRgb(255, 255, 255))
                    blackInk.setPixel(x, y, qRgb(0, 0, 0));
        EXPECT_EQ(decodedTiff(path), blackInk) << c.what;
    }
}

TEST(TiffFile, ASealOfMoreColoursKeepsThem)
{
    // Two inks; two colours neither of them white; past 256 colours.
    QImage twoInks = inkedSeal(301, qRgb(0, 0, 128));
    // A red line across row 150 crosses the navy ring, so the picture holds white and two inks.
    for (int x = 0; x < 301; ++x)
        twoInks.setPixel(x, 150, qRgb(200, 0, 40));
    QImage twoNotWhite(64, 64, QImage::Format_RGB32);
    // A navy fill with one other-coloured pixel: two colours, neither of them white.
    twoNotWhite.fill(qRgb(0, 0, 128));
    twoNotWhite.setPixel(5, 5, qRgb(1, 2, 3));
    QImage manyColours = inkedSeal(300, qRgb(0, 0, 0));
    // Row 10 takes (x % 256, x / 256, 77) for x up to 299, so it alone holds 300 different
    // colours, more than a 256-entry palette can hold.
    for (int x = 0; x < 300; ++x)
        manyColours.setPixel(x, 10, qRgb(x % 256, x / 256, 77));
    // The layout each case must get: a picture a palette can hold is one 8-bit sample per pixel;
    // more colours give three 8-bit samples.
    const struct {
        const char* what;
        QImage raster;
        int bitsPerSample;
        int samplesPerPixel;
    } cases[] = {
        {"white and two inks", twoInks, 8, 1},
        {"two colours, no white", twoNotWhite, 8, 1},
        {"258 colours", manyColours, 8, 3},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        const QString path = savedTiff(dir, c.raster, 40);
        const TiffInfo info = tiffInfo(path);
        EXPECT_EQ(info.bitsPerSample, c.bitsPerSample) << c.what;
        EXPECT_EQ(info.samplesPerPixel, c.samplesPerPixel) << c.what;
        // The decode must equal the raster pixel for pixel, so no colour is lost or merged.
        EXPECT_EQ(decodedTiff(path), c.raster) << c.what;
    }
}
