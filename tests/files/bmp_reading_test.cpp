#include "files/bmp_blobs.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>
#include <gtest/gtest.h>

namespace tesmo {
namespace {

// How a one-bit BMP file may be laid out by its writer.
struct OneBitLayout {
    const char* name;
    int width;
    int height;
    bool topDown = false; // a negative height: the top row first
    QRgb colours[2] = {0xFFFFFF, 0x000000};
    quint32 coloursUsed = 2; // 0 means all two
    quint8 reserved = 0;     // the fourth byte of each colour
    int gap = 0;             // bytes between the colours and the rows
};

// A file after the BMP format's layout, with ink (bit 1) on a diagonal and
// on the last column, and the spare bits of each row set as a careless
// writer leaves them.
QByteArray oneBitFile(const OneBitLayout& l)
{
    const int stride = (l.width + 31) / 32 * 4;
    const int rowsAt = 62 + l.gap;
    QByteArray file(rowsAt + stride * l.height, '\0');
    char* b = file.data();
    b[0] = 'B';
    b[1] = 'M';
    qToLittleEndian<quint32>(quint32(file.size()), b + 2);
    qToLittleEndian<quint32>(quint32(rowsAt), b + 10);
    qToLittleEndian<quint32>(40, b + 14);
    qToLittleEndian<qint32>(l.width, b + 18);
    qToLittleEndian<qint32>(l.topDown ? -l.height : l.height, b + 22);
    qToLittleEndian<quint16>(1, b + 26);
    qToLittleEndian<quint16>(1, b + 28);
    qToLittleEndian<quint32>(quint32(stride * l.height), b + 34);
    qToLittleEndian<quint32>(l.coloursUsed, b + 46);
    for (int i = 0; i < 2; ++i)
        qToLittleEndian<quint32>(quint32(l.reserved) << 24 | (l.colours[i] & 0xFFFFFF), b + 54 + 4 * i);
    for (int y = 0; y < l.height; ++y) {
        char* row = b + rowsAt + (l.topDown ? y : l.height - 1 - y) * stride;
        for (int x = 0; x < l.width; ++x) {
            if (x == y % l.width || x == l.width - 1)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        }
        for (int x = l.width; x < stride * 8; ++x)
            row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
    }
    return file;
}

std::optional<QImage> readByQt(const QByteArray& file)
{
    QBuffer buffer;
    buffer.setData(file);
    buffer.open(QIODevice::ReadOnly);
    const QImage picture = QImageReader(&buffer, "BMP").read();
    return picture.isNull() ? std::nullopt : std::optional<QImage>(picture);
}

// One-bit files, which are read without Qt's reader, give the picture that
// Qt's reader gives.
TEST(BmpReading, OneBitFilesGiveWhatQtsReaderGives)
{
    const OneBitLayout layouts[] = {
        {"13 by 5", 13, 5},
        {"1 by 1", 1, 1},
        {"32 wide", 32, 3},
        {"33 wide", 33, 3},
        {"top row first", 13, 5, true},
        {"black first", 9, 4, false, {0x000000, 0xFFFFFF}},
        {"two colours", 9, 4, false, {0xFF0000, 0x00FF80}},
        {"colours used 0", 9, 4, false, {0xFFFFFF, 0x000000}, 0},
        {"reserved bytes set", 9, 4, false, {0xFFFFFF, 0x000000}, 2, 0xFF},
        {"rows after a gap", 9, 4, false, {0xFFFFFF, 0x000000}, 2, 0, 6},
    };
    for (const OneBitLayout& layout : layouts) {
        const QByteArray file = oneBitFile(layout);
        const std::optional<QImage> expected = readByQt(file);
        const std::optional<QImage> read = pictureOfBmp(file);
        ASSERT_EQ(read.has_value(), expected.has_value()) << layout.name;
        if (!expected)
            continue;
        EXPECT_EQ(read->format(), expected->format()) << layout.name;
        EXPECT_EQ(read->colorTable(), expected->colorTable()) << layout.name;
        EXPECT_EQ(read->size(), expected->size()) << layout.name;
        EXPECT_EQ(read->convertToFormat(QImage::Format_RGB32),
                  expected->convertToFormat(QImage::Format_RGB32))
            << layout.name;
    }
}

// Files read again come from memory; a file whose bytes are a view of a
// buffer that is then overwritten is read as it was, and its new bytes anew.
TEST(BmpReading, RememberedFilesGiveThePictureOfTheirBytes)
{
    QByteArray buffer = oneBitFile({"first", 9, 4});
    const QByteArray view = QByteArray::fromRawData(buffer.constData(), buffer.size());
    const std::optional<QImage> first = cachedPictureOfBmp(view);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->convertToFormat(QImage::Format_RGB32),
              readByQt(buffer)->convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(cachedPictureOfBmp(buffer)->cacheKey(),
              first->cacheKey()); // the same picture, not decoded again

    const QByteArray second = oneBitFile({"black first", 9, 4, false, {0x000000, 0xFFFFFF}});
    ASSERT_EQ(second.size(), buffer.size());
    std::copy(second.begin(), second.end(), buffer.begin());
    const std::optional<QImage> changed = cachedPictureOfBmp(view);
    ASSERT_TRUE(changed.has_value());
    EXPECT_EQ(changed->convertToFormat(QImage::Format_RGB32),
              readByQt(second)->convertToFormat(QImage::Format_RGB32));
    EXPECT_NE(changed->convertToFormat(QImage::Format_RGB32), first->convertToFormat(QImage::Format_RGB32));

    QByteArray garbage = buffer;
    garbage[30] = 9; // a compression that no reader knows
    EXPECT_FALSE(cachedPictureOfBmp(garbage).has_value());
    EXPECT_FALSE(cachedPictureOfBmp(garbage).has_value());
}

} // namespace
} // namespace tesmo
