/*
 * Checks that savePicture records the seal's true size in each raster form it writes, and that
 * saveTarget picks the path and format from a typed name. pixelsPerMetre turns the pixel count and
 * the seal's side in millimetres into a density. The tests find that density in the BMP header,
 * the JFIF density of the JPEG, the PNG pHYs chunk and the PDF MediaBox. Each write goes to a
 * temporary directory and is read back as bytes. Two PNG tests check when an indexed palette is
 * written, comparing the result with what Qt's own writer makes.
 */
#include "export/picture_export.h"
#include "export/true_size.h"
#include "qstring_printer.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace tesmo;

namespace {

// 1000 pixels over a 40 mm seal: 25 pixels a millimetre, 25000 a metre,
// 250 a centimetre, 635 an inch.
constexpr int Side = 1000;
constexpr int SealMm = 40;
constexpr int PerMetre = 25000;

// White ground with a black pixel at (500, 500) and a red one just right of it, so that read row
// by row the colours first appear in the order white, black, red.
QImage raster()
{
    QImage picture(Side, Side, QImage::Format_RGB32);
    picture.fill(Qt::white);
    picture.setPixel(500, 500, qRgb(0, 0, 0));
    picture.setPixel(501, 500, qRgb(200, 0, 40));
    return picture;
}

// An empty string from savePicture means success; if the save or the open fails, the EXPECT
// records it and the returned bytes are empty, so later offset checks fail rather than pass.
QByteArray savedBytes(const QTemporaryDir& dir, PictureFormat format, const char* name)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    EXPECT_EQ(savePicture(raster(), SealMm, format, path), QString());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// PNG chunk fields and JFIF densities are stored big-endian, unlike the little-endian BMP header
// fields read below.
quint32 bigEndian32(const QByteArray& bytes, qsizetype offset)
{
    return qFromBigEndian<quint32>(bytes.constData() + offset);
}

quint16 bigEndian16(const QByteArray& bytes, qsizetype offset)
{
    return qFromBigEndian<quint16>(bytes.constData() + offset);
}

} // namespace

// Pixels over the seal's side in metres: 1001 px over 40 mm is 1001 × 1000 / 40 = 25025; 1000 px
// over 3 mm gives 333333.3, of which only the whole number is kept.
TEST(TrueSize, PixelsPerMetreOfTheSealsSide)
{
    EXPECT_EQ(pixelsPerMetre(1000, 40), 25000);
    EXPECT_EQ(pixelsPerMetre(250, 200), 1250);
    EXPECT_EQ(pixelsPerMetre(2800, 1), 2800000);
    EXPECT_EQ(pixelsPerMetre(1001, 40), 25025); // 25025.0
    EXPECT_EQ(pixelsPerMetre(333, 40), 8325);   // 8325.0
    EXPECT_EQ(pixelsPerMetre(1000, 3), 333333); // 333333.3
}

// In the BITMAPINFOHEADER that follows the 14-byte file header, offset 28 holds bits per pixel and
// offsets 38 and 42 hold the horizontal and vertical pixels per metre.
TEST(PictureExport, BmpIsSixteenBitAndRecordsPixelsPerMetre)
{
    QTemporaryDir dir;
    const QByteArray file = savedBytes(dir, PictureFormat::Bmp16, "seal.bmp");
    ASSERT_GE(file.size(), 54);
    EXPECT_EQ(qFromLittleEndian<quint16>(file.constData() + 28), 16);
    EXPECT_EQ(qFromLittleEndian<qint32>(file.constData() + 38), PerMetre);
    EXPECT_EQ(qFromLittleEndian<qint32>(file.constData() + 42), PerMetre);
}

// JFIF APP0 layout: start-of-image at 0, marker at 2, length at 4, the identifier at 6 to 10,
// version at 11, units at 13, X and Y density at 14 and 16.
TEST(PictureExport, JpegDensityGivesTheTrueSize)
{
    QTemporaryDir dir;
    const QByteArray file = savedBytes(dir, PictureFormat::Jpeg, "seal.jpg");
    // The JFIF segment right after the start of image: units, then X and Y density.
    ASSERT_GE(file.size(), 18);
    ASSERT_EQ(file.mid(6, 5), QByteArray("JFIF\0", 5));
    const int units = file[13];
    const int xDensity = bigEndian16(file, 14);
    const int yDensity = bigEndian16(file, 16);
    EXPECT_EQ(xDensity, yDensity);
    // Either unit is accepted if it gives the same size: 25000 per metre is 250 per centimetre or
    // 25000 × 0.0254 = 635 per inch; a unit of 0 would give only an aspect ratio.
    if (units == 2)
        EXPECT_EQ(xDensity, 250); // per centimetre
    else if (units == 1)
        EXPECT_EQ(xDensity, 635); // per inch
    else
        ADD_FAILURE() << "JFIF density without a unit: " << units;
    EXPECT_EQ(QImage::fromData(file, "JPEG").size(), QSize(Side, Side));
}

TEST(PictureExport, PngPhysicalSizeChunkGivesPixelsPerMetre)
{
    QTemporaryDir dir;
    const QByteArray file = savedBytes(dir, PictureFormat::Png, "seal.png");
    // The 4-byte length sits just before the chunk type, so a match at offset 0 could not be a
    // real chunk; the 9 data bytes are X and Y pixels per unit and one unit byte.
    const qsizetype chunk = file.indexOf("pHYs");
    ASSERT_GT(chunk, 0);
    EXPECT_EQ(bigEndian32(file, chunk - 4), 9u); // data length
    EXPECT_EQ(bigEndian32(file, chunk + 4), quint32(PerMetre));
    EXPECT_EQ(bigEndian32(file, chunk + 8), quint32(PerMetre));
    EXPECT_EQ(file[chunk + 12], 1); // unit: the metre
    const QImage read = QImage::fromData(file, "PNG");
    EXPECT_FALSE(read.hasAlphaChannel());
    EXPECT_EQ(read.pixel(501, 500), qRgb(200, 0, 40));
}

// Only white becomes fully transparent: the white pixel next to the black one at (499, 500)
// clears, while both inks keep their colour at full opacity.
TEST(PictureExport, TransparentPngClearsOnlyTheWhiteGround)
{
    QTemporaryDir dir;
    const QImage read = QImage::fromData(savedBytes(dir, PictureFormat::TransparentPng, "seal.png"), "PNG");
    ASSERT_TRUE(read.hasAlphaChannel());
    EXPECT_EQ(read.dotsPerMeterX(), PerMetre);
    EXPECT_EQ(qAlpha(read.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(read.pixel(499, 500)), 0);
    EXPECT_EQ(read.pixel(500, 500), qRgba(0, 0, 0, 255));
    EXPECT_EQ(read.pixel(501, 500), qRgba(200, 0, 40, 255));
}

// 40 / 25.4 × 72 = 113.39 points, so only the leading 113 of the box's width is checked.
TEST(PictureExport, PdfIsOnePageOfTheSealsSize)
{
    QTemporaryDir dir;
    const QByteArray file = savedBytes(dir, PictureFormat::Pdf, "seal.pdf");
    EXPECT_TRUE(file.startsWith("%PDF"));
    // 40 mm = 113.4 points; PDF pages are written in whole points.
    EXPECT_TRUE(file.contains("/MediaBox [0 0 113")) << file.left(2000).toStdString();
}

TEST(PictureExport, FailedWriteIsReportedAndLeavesNoFile)
{
    QTemporaryDir dir;
    // The subdirectory does not exist, so every format fails to open its file; the error must name
    // the path, and no partial file may remain.
    const QString path = dir.filePath(QStringLiteral("missing/seal.png"));
    for (PictureFormat format : {PictureFormat::Bmp16, PictureFormat::Png, PictureFormat::Pdf}) {
        const QString error = savePicture(raster(), SealMm, format, path);
        EXPECT_TRUE(error.contains(path)) << error.toStdString();
        EXPECT_FALSE(QFile::exists(path));
    }
}

TEST(PictureExport, SaveTargetAddsAMissingExtensionAndFollowsAnotherFormsOwn)
{
    struct Case {
        const char* typed;
        PictureFormat chosen;
        const char* path;
        PictureFormat format;
    };
    // No extension adds the chosen form's own, Tiff's being tif; a known extension in any letter
    // case is kept as typed and decides the format. A .png name turns a PDF choice into Png but
    // keeps TransparentPng when that was chosen; an unknown extension such as .v2 is kept and the
    // chosen format stands.
    const Case cases[] = {
        {"seal", PictureFormat::Bmp16, "seal.bmp", PictureFormat::Bmp16},
        {"seal", PictureFormat::Jpeg, "seal.jpg", PictureFormat::Jpeg},
        {"seal", PictureFormat::TransparentPng, "seal.png", PictureFormat::TransparentPng},
        {"seal", PictureFormat::Pdf, "seal.pdf", PictureFormat::Pdf},
        {"seal.PNG", PictureFormat::TransparentPng, "seal.PNG", PictureFormat::TransparentPng},
        {"seal.jpeg", PictureFormat::Jpeg, "seal.jpeg", PictureFormat::Jpeg},
        {"seal.jpg", PictureFormat::Bmp16, "seal.jpg", PictureFormat::Jpeg},
        {"seal.png", PictureFormat::Pdf, "seal.png", PictureFormat::Png},
        {"seal.v2", PictureFormat::Bmp16, "seal.v2", PictureFormat::Bmp16},
        {"seal", PictureFormat::Tiff, "seal.tif", PictureFormat::Tiff},
        {"seal.tiff", PictureFormat::Tiff, "seal.tiff", PictureFormat::Tiff},
        {"seal.TIF", PictureFormat::Png, "seal.TIF", PictureFormat::Tiff},
    };
    for (const Case& c : cases) {
        const SaveTarget target = saveTarget(QString::fromLatin1(c.typed), c.chosen);
        EXPECT_EQ(target.path, QString::fromLatin1(c.path)) << c.typed;
        EXPECT_EQ(target.format, c.format) << c.typed;
    }
}

TEST(PictureExport, PngOfAFewColoursIsIndexedWithTheSamePixels)
{
    // 255 greys and white fit a palette; one more colour does not. Both are
    // written without loss, with or without a transparent ground.
    QImage few(Side, Side, QImage::Format_RGB32);
    few.fill(Qt::white);
    for (int x = 0; x < 255; ++x)
        few.setPixel(x, 100, qRgb(x, x, x));
    QImage many = few.copy();
    many.setPixel(Side - 1, 0, qRgb(200, 0, 40));

    const struct {
        const char* what;
        QImage raster;
        PictureFormat format;
        char colourType; // of the PNG header: 3 palette, 2 colour, 6 colour with alpha
    } cases[] = {
        {"256 colours", few, PictureFormat::Png, 3},
        {"256 colours, transparent ground", few, PictureFormat::TransparentPng, 3},
        {"257 colours", many, PictureFormat::Png, 2},
        {"257 colours, transparent ground", many, PictureFormat::TransparentPng, 6},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("seal.png"));
    for (const auto& c : cases) {
        ASSERT_EQ(savePicture(c.raster, SealMm, c.format, path), QString()) << c.what;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The IHDR type sits at 12 to 15, after the 8-byte signature and the chunk length; width
        // and height take 16 to 23, so byte 24 is the bit depth and byte 25 the colour type.
        EXPECT_EQ(bytes.mid(12, 4), QByteArray("IHDR")) << c.what;
        EXPECT_EQ(bytes[24], 8) << c.what; // bits a sample
        EXPECT_EQ(bytes[25], c.colourType) << c.what;

        // Compared as ARGB32, so a palette file and a truecolour file match whenever their pixels
        // are equal; for the transparent form the expected picture has its white ground cleared
        // first.
        const QImage expected
            = (c.format == PictureFormat::TransparentPng ? withTransparentGround(c.raster) : c.raster)
                  .convertToFormat(QImage::Format_ARGB32);
        const QImage read = QImage::fromData(bytes, "PNG");
        EXPECT_EQ(read.dotsPerMeterX(), PerMetre) << c.what;
        EXPECT_EQ(read.dotsPerMeterY(), PerMetre) << c.what;
        EXPECT_EQ(read.convertToFormat(QImage::Format_ARGB32), expected) << c.what;
    }
}

TEST(PictureExport, PngOfAFewColoursIsTheFileQtWritesOfItsIndexedCopy)
{
    // Written row by row, the file is byte for byte the one Qt's writer
    // makes of the indexed picture with the colours in the order first met,
    // a grey ramp of colours included (which Qt writes as grey levels).
    QImage black(40, 40, QImage::Format_RGB32);
    black.fill(Qt::black);
    QImage nearBlack = black.copy();
    nearBlack.setPixel(39, 29, qRgb(1, 1, 1));
    const QRgb white = qRgb(255, 255, 255);
    const QRgb ink = qRgb(0, 0, 0);
    const QRgb red = qRgb(200, 0, 40);
    const struct {
        const char* what;
        QImage raster;
        PictureFormat format;
        QList<QRgb> colours;
    } cases[] = {
        {"white ground, two inks", raster(), PictureFormat::Png, {white, ink, red}},
        {"transparent ground", raster(), PictureFormat::TransparentPng, {0, ink, red}},
        {"all black", black, PictureFormat::Png, {ink}},
        {"black and (1, 1, 1)", nearBlack, PictureFormat::Png, {ink, qRgb(1, 1, 1)}},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("seal.png"));
    for (const auto& c : cases) {
        const bool transparent = c.format == PictureFormat::TransparentPng;
        // The colour table lists each raster's colours in the order first met; with a transparent
        // ground white is written as the value 0, the fully transparent entry listed first.
        QImage indexed(c.raster.size(), QImage::Format_Indexed8);
        indexed.setColorTable(c.colours);
        for (int y = 0; y < indexed.height(); ++y)
            for (int x = 0; x < indexed.width(); ++x) {
                const QRgb pixel = c.raster.pixel(x, y);
                indexed.setPixel(x, y, int(c.colours.indexOf(transparent && pixel == white ? 0 : pixel)));
            }
        // The density comes from each raster's own width: the 40-pixel black pictures get 40 ×
        // 1000 / 40 = 1000 per metre, raster() gets 25000.
        const qint32 perMetre = pixelsPerMetre(c.raster.width(), SealMm);
        indexed.setDotsPerMeterX(perMetre);
        indexed.setDotsPerMeterY(perMetre);
        QByteArray expected;
        QBuffer buffer(&expected);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(QImageWriter(&buffer, "png").write(indexed)) << c.what;

        ASSERT_EQ(savePicture(c.raster, SealMm, c.format, path), QString()) << c.what;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // savePicture's file must equal, byte for byte, the one QImageWriter wrote of the indexed
        // copy into memory.
        EXPECT_EQ(file.readAll(), expected) << c.what;
    }
}
