#include "raster_bmp.h"

#include <QFile>
#include <QtEndian>

#include <array>

namespace tesmo {

namespace {

constexpr int FileHeaderSize = 14;
constexpr int InfoHeaderSize = 40;
constexpr int PixelOffset = FileHeaderSize + InfoHeaderSize;
constexpr int BitsPerPixel = 32;
constexpr int LargestSide = 32768; // far above the largest raster; bounds what a file may ask for

using Header = std::array<uchar, PixelOffset>;

void put16(Header& header, int at, quint16 value)
{
    qToLittleEndian(value, header.data() + at);
}

void put32(Header& header, int at, quint32 value)
{
    qToLittleEndian(value, header.data() + at);
}

quint16 get16(const Header& header, int at)
{
    return qFromLittleEndian<quint16>(header.data() + at);
}

quint32 get32(const Header& header, int at)
{
    return qFromLittleEndian<quint32>(header.data() + at);
}

} // namespace

QString writeRasterBmp(const QImage& raster, const QString& path)
{
    const QImage pixels
        = raster.format() == QImage::Format_RGB32 ? raster : raster.convertToFormat(QImage::Format_RGB32);
    const qint64 pixelBytes = pixels.sizeInBytes();
    Header header{};
    header[0] = 'B';
    header[1] = 'M';
    put32(header, 2, quint32(PixelOffset + pixelBytes));
    put32(header, 10, PixelOffset);
    put32(header, 14, InfoHeaderSize);
    put32(header, 18, quint32(pixels.width()));
    put32(header, 22, quint32(-pixels.height())); // negative: the first row is the top one
    put16(header, 26, 1);                         // planes
    put16(header, 28, BitsPerPixel);
    put32(header, 34, quint32(pixelBytes)); // no compression (0 at 30), no resolution, no palette

    // A plain file, not a QSaveFile: an undo file is scratch that no one
    // needs after a crash, and waiting for the disk would cost more than the
    // command itself. A file that could not be written whole is removed.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return file.errorString();
    if (file.write(reinterpret_cast<const char*>(header.data()), PixelOffset) != PixelOffset
        || file.write(reinterpret_cast<const char*>(pixels.constBits()), pixelBytes) != pixelBytes
        || !file.flush()) {
        const QString reason = file.errorString();
        file.remove();
        return reason;
    }
    return QString();
}

QImage readRasterBmp(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return QImage();
    }
    Header header{};
    const qint64 read = file.read(reinterpret_cast<char*>(header.data()), PixelOffset);
    const qint64 width = qint32(get32(header, 18));
    const qint64 height = -qint64(qint32(get32(header, 22)));
    const bool ours = read == PixelOffset && header[0] == 'B' && header[1] == 'M'
                      && get32(header, 10) == PixelOffset && get32(header, 14) == InfoHeaderSize
                      && get16(header, 28) == BitsPerPixel && get32(header, 30) == 0 && width > 0
                      && width <= LargestSide && height > 0 && height <= LargestSide
                      && file.size() == PixelOffset + width * height * 4;
    if (!ours) {
        *error = QStringLiteral("это не файл отмены Tesmo (BMP, 32 бита на пиксель)");
        return QImage();
    }
    QImage raster(int(width), int(height), QImage::Format_RGB32);
    if (raster.isNull()) {
        *error = QStringLiteral("не хватает памяти");
        return QImage();
    }
    if (file.read(reinterpret_cast<char*>(raster.bits()), raster.sizeInBytes()) != raster.sizeInBytes()) {
        *error = file.errorString();
        return QImage();
    }
    return raster;
}

} // namespace tesmo
