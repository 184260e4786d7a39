#include "export/bmp16.h"

#include <QBuffer>
#include <QImage>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace tesmo;

namespace {

// The whole file, written into memory.
QByteArray bmp16File(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_EQ(writeBmp16(picture, buffer), QString());
    return bytes;
}

template <typename T> T field(const QByteArray& file, int offset)
{
    return qFromLittleEndian<T>(file.constData() + offset);
}

// A 3 x 2 picture: an odd width, so that each 6-byte row is padded to 8.
QImage fixture()
{
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(255, 255, 255));
    picture.setPixel(1, 0, qRgb(0, 0, 0));
    picture.setPixel(2, 0, qRgb(128, 64, 32));
    picture.setPixel(0, 1, qRgb(255, 0, 0));
    picture.setPixel(1, 1, qRgb(0, 255, 0));
    picture.setPixel(2, 1, qRgb(0, 0, 255));
    picture.setDotsPerMeterX(25000);
    picture.setDotsPerMeterY(25000);
    return picture;
}

} // namespace

TEST(Bmp16, HeaderDescribesAFiveFiveFiveFileWithItsResolution)
{
    const QByteArray file = bmp16File(fixture());
    const int rowBytes = 8;
    ASSERT_EQ(file.size(), 14 + 40 + 2 * rowBytes);
    EXPECT_EQ(file.left(2), QByteArray("BM"));
    EXPECT_EQ(field<quint32>(file, 2), quint32(file.size()));
    EXPECT_EQ(field<quint32>(file, 10), 54u); // pixels follow the headers
    EXPECT_EQ(field<quint32>(file, 14), 40u); // BITMAPINFOHEADER
    EXPECT_EQ(field<qint32>(file, 18), 3);
    EXPECT_EQ(field<qint32>(file, 22), 2); // positive: bottom row first
    EXPECT_EQ(field<quint16>(file, 26), 1);
    EXPECT_EQ(field<quint16>(file, 28), 16);
    EXPECT_EQ(field<quint32>(file, 30), 0u); // uncompressed: 5-5-5
    EXPECT_EQ(field<quint32>(file, 34), quint32(2 * rowBytes));
    EXPECT_EQ(field<qint32>(file, 38), 25000);
    EXPECT_EQ(field<qint32>(file, 42), 25000);
}

TEST(Bmp16, PixelsAreFiveBitsEachBottomRowFirst)
{
    const QByteArray file = bmp16File(fixture());
    // The file's first row is the picture's bottom row: red, green, blue.
    EXPECT_EQ(field<quint16>(file, 54), 0x7C00);
    EXPECT_EQ(field<quint16>(file, 56), 0x03E0);
    EXPECT_EQ(field<quint16>(file, 58), 0x001F);
    EXPECT_EQ(field<quint16>(file, 60), 0); // padding
    // Then white, black and (128, 64, 32) as (16, 8, 4) of 31.
    EXPECT_EQ(field<quint16>(file, 62), 0x7FFF);
    EXPECT_EQ(field<quint16>(file, 64), 0x0000);
    EXPECT_EQ(field<quint16>(file, 66), 16 << 10 | 8 << 5 | 4);
}

TEST(Bmp16, QtReadsTheFileBackWithItsColoursAndResolution)
{
    const QImage original = fixture();
    const QImage read = QImage::fromData(bmp16File(original), "BMP");
    ASSERT_EQ(read.size(), original.size());
    EXPECT_EQ(read.dotsPerMeterX(), 25000);
    EXPECT_EQ(read.dotsPerMeterY(), 25000);
    // Each channel comes back within one of the 32 levels (Qt widens 31 to
    // 248, not 255); black stays black.
    for (int y = 0; y < original.height(); ++y)
        for (int x = 0; x < original.width(); ++x) {
            const QRgb expected = original.pixel(x, y);
            const QRgb shown = read.pixel(x, y);
            EXPECT_NEAR(qRed(shown), qRed(expected), 8) << x << "," << y;
            EXPECT_NEAR(qGreen(shown), qGreen(expected), 8) << x << "," << y;
            EXPECT_NEAR(qBlue(shown), qBlue(expected), 8) << x << "," << y;
        }
    EXPECT_EQ(read.pixel(1, 0), qRgb(0, 0, 0));
}
