#include "bmp_blobs.h"

#include "canvas/bmp_length.h"

#include <QBuffer>
#include <QImageReader>

#include <cstdlib>

namespace tesmo {

namespace {

// File header, information header and the two colours: white, then black.
constexpr int FileHeaderSize = 14;
constexpr int InfoHeaderSize = 40;
constexpr int HeaderSize = FileHeaderSize + InfoHeaderSize + 2 * 4;

bool isInk(QRgb pixel)
{
    return (pixel & 0x00FFFFFFu) != 0x00FFFFFFu;
}

// Eight pixels to a byte, the leftmost in the high bit, the bottom row first.
void putRows(const QImage& rgb, uchar* rows, qsizetype stride)
{
    const int height = rgb.height();
    for (int y = 0; y < height; ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* out = rows + (height - 1 - y) * stride;
        for (int x = 0; x < rgb.width(); ++x) {
            if (isInk(in[x]))
                out[x / 8] = uchar(out[x / 8] | 0x80 >> (x % 8));
        }
    }
}

// The picture's size from the file's header. Qt gives the height of a file
// that holds its top row first as negative.
QSize sizeOf(const QImageReader& reader)
{
    const QSize size = reader.size();
    return {size.width(), std::abs(size.height())};
}

} // namespace

// Written here rather than by Qt's writer, which leaves the padding at the
// end of each row as it finds it in memory: the same picture must always
// give the same bytes. A pixel that is not exactly white is ink, bit 1.
QByteArray bmpFile(const QImage& picture)
{
    QImage source(1, 1, QImage::Format_RGB32); // a missing picture draws nothing: one white pixel
    source.fill(Qt::white);
    if (!picture.isNull())
        source = picture.convertToFormat(QImage::Format_RGB32);
    const int width = source.width();
    const int height = source.height();
    const qsizetype stride = (qsizetype(width) + 31) / 32 * 4;
    const qsizetype imageSize = stride * height;

    QByteArray file(HeaderSize + imageSize, '\0');
    file[0] = 'B';
    file[1] = 'M';
    putBmpField<quint32>(file, 2, quint32(file.size()));
    putBmpField<quint32>(file, 10, HeaderSize);
    putBmpField<quint32>(file, 14, InfoHeaderSize);
    putBmpField<qint32>(file, 18, width);
    putBmpField<qint32>(file, 22, height); // positive: the bottom row first
    putBmpField<quint16>(file, 26, 1);     // planes
    putBmpField<quint16>(file, 28, 1);     // bits per pixel
    putBmpField<quint32>(file, 34, quint32(imageSize));
    putBmpField<quint32>(file, 46, 2); // colours used
    putBmpField<quint32>(file, 50, 2); // colours important
    putBmpField<quint32>(file, 54, 0x00FFFFFF);

    putRows(source, reinterpret_cast<uchar*>(file.data() + HeaderSize), stride);
    return file;
}

std::optional<QImage> pictureOfBmp(const QByteArray& file)
{
    if (!bmpCutShort(file, file.size()).isEmpty())
        return std::nullopt;
    QBuffer buffer;
    buffer.setData(file);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "BMP");
    const QSize size = sizeOf(reader);
    if (!size.isValid() || size.isEmpty() || qint64(size.width()) * size.height() > MaxPicturePixels)
        return std::nullopt;
    QImage picture = reader.read();
    if (picture.isNull())
        return std::nullopt;
    return picture;
}

std::optional<QSize> oversizedBmp(const QByteArray& file)
{
    QBuffer buffer;
    buffer.setData(file);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "BMP");
    const QSize size = sizeOf(reader);
    if (!size.isValid() || qint64(size.width()) * size.height() <= MaxPicturePixels)
        return std::nullopt;
    return size;
}

} // namespace tesmo
