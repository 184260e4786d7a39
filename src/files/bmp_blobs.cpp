#include "bmp_blobs.h"

#include <QtEndian>

namespace tesmo {

namespace {

// File header, information header and the two colours: white, then black.
constexpr int FileHeaderSize = 14;
constexpr int InfoHeaderSize = 40;
constexpr int HeaderSize = FileHeaderSize + InfoHeaderSize + 2 * 4;

template <typename T> void put(QByteArray& file, int offset, T value)
{
    qToLittleEndian(value, file.data() + offset);
}

} // namespace

// Written here rather than by Qt's writer, which leaves the padding at the
// end of each row as it finds it in memory: the same picture must always
// give the same bytes.
QByteArray bmpFile(const QImage& picture)
{
    QImage rgb(1, 1, QImage::Format_RGB32); // a missing picture draws nothing: one white pixel
    rgb.fill(Qt::white);
    if (!picture.isNull())
        rgb = picture.convertToFormat(QImage::Format_RGB32);
    const int width = rgb.width();
    const int height = rgb.height();
    const qsizetype stride = (qsizetype(width) + 31) / 32 * 4;
    const qsizetype imageSize = stride * height;

    QByteArray file(HeaderSize + imageSize, '\0');
    file[0] = 'B';
    file[1] = 'M';
    put<quint32>(file, 2, quint32(file.size()));
    put<quint32>(file, 10, HeaderSize);
    put<quint32>(file, 14, InfoHeaderSize);
    put<qint32>(file, 18, width);
    put<qint32>(file, 22, height); // positive: the bottom row first
    put<quint16>(file, 26, 1);     // planes
    put<quint16>(file, 28, 1);     // bits per pixel
    put<quint32>(file, 34, quint32(imageSize));
    put<quint32>(file, 46, 2); // colours used
    put<quint32>(file, 50, 2); // colours important
    put<quint32>(file, 54, 0x00FFFFFF);

    // Eight pixels to a byte, the leftmost in the high bit; a pixel that is
    // not exactly white is ink, bit 1.
    auto ink = [](QRgb pixel) { return uchar((pixel & 0x00FFFFFFu) != 0x00FFFFFFu); };
    uchar* rows = reinterpret_cast<uchar*>(file.data() + HeaderSize);
    for (int y = 0; y < height; ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* out = rows + (height - 1 - y) * stride;
        int x = 0;
        for (; x + 8 <= width; x += 8) {
            uchar bits = 0;
            for (int i = 0; i < 8; ++i)
                bits = uchar(bits << 1 | ink(in[x + i]));
            out[x / 8] = bits;
        }
        for (int i = 0; x + i < width; ++i)
            out[x / 8] |= uchar(ink(in[x + i]) << (7 - i));
    }
    return file;
}

std::optional<QImage> pictureOfBmp(const QByteArray& file)
{
    QImage picture;
    if (!picture.loadFromData(file, "BMP") || picture.isNull())
        return std::nullopt;
    return picture;
}

} // namespace tesmo
