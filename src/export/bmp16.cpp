#include "bmp16.h"

#include "canvas/bmp_length.h"

namespace tesmo {

namespace {

constexpr int FileHeaderBytes = 14;
constexpr int InfoHeaderBytes = 40;

// An 8-bit channel to the nearest of 32 levels; white stays white when read back.
quint16 fiveBits(int channel)
{
    return quint16((channel * 31 + 127) / 255);
}

quint16 pixel555(QRgb rgb)
{
    return quint16(fiveBits(qRed(rgb)) << 10 | fiveBits(qGreen(rgb)) << 5 | fiveBits(qBlue(rgb)));
}

} // namespace

QByteArray bmp16File(const QImage& picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    const int width = rgb.width();
    const int height = rgb.height();
    const int rowBytes = (width * 2 + 3) / 4 * 4;
    const int pixelBytes = rowBytes * height;
    const int offset = FileHeaderBytes + InfoHeaderBytes;

    QByteArray bytes(offset + pixelBytes, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    putBmpField<quint32>(bytes, 2, quint32(bytes.size()));
    putBmpField<quint32>(bytes, 10, quint32(offset));
    putBmpField<quint32>(bytes, 14, quint32(InfoHeaderBytes));
    putBmpField<qint32>(bytes, 18, width);
    putBmpField<qint32>(bytes, 22, height); // positive: bottom row first
    putBmpField<quint16>(bytes, 26, 1);     // planes
    putBmpField<quint16>(bytes, 28, 16);    // bits per pixel; compression 0 means 5-5-5
    putBmpField<quint32>(bytes, 34, quint32(pixelBytes));
    putBmpField<qint32>(bytes, 38, rgb.dotsPerMeterX());
    putBmpField<qint32>(bytes, 42, rgb.dotsPerMeterY());

    for (int y = 0; y < height; ++y) {
        const auto* source = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        char* row = bytes.data() + offset + (height - 1 - y) * rowBytes;
        for (int x = 0; x < width; ++x)
            qToLittleEndian(pixel555(source[x]), row + 2 * x);
    }
    return bytes;
}

} // namespace tesmo
