#include "files/bmp_blobs.h"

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

// Where oneBitFile puts ink: on a diagonal and on the last column.
bool isInkOf(const OneBitLayout& l, int x, int y)
{
    return x == y % l.width || x == l.width - 1;
}

// A file after the BMP format's layout, with ink (bit 1) where isInkOf says,
// and the spare bits of each row set as a careless writer leaves them.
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
            if (isInkOf(l, x, y))
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        }
        for (int x = l.width; x < stride * 8; ++x)
            row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
    }
    return file;
}

// One-bit files of every layout a writer may choose give the colours their
// bits name, pixel by pixel.
TEST(BmpReading, OneBitFilesGiveTheColoursOfTheirBits)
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
        const std::optional<QImage> read = pictureOfBmp(oneBitFile(layout));
        ASSERT_TRUE(read.has_value()) << layout.name;
        ASSERT_EQ(read->size(), QSize(layout.width, layout.height)) << layout.name;
        for (int y = 0; y < layout.height; ++y) {
            for (int x = 0; x < layout.width; ++x)
                EXPECT_EQ(read->pixel(x, y) & 0xFFFFFF, layout.colours[isInkOf(layout, x, y)] & 0xFFFFFF)
                    << layout.name << " at " << x << ", " << y;
        }
    }
}

} // namespace
} // namespace tesmo
