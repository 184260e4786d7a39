/*
 * Turns a picture into a 16-bit BMP stream. It converts the picture to RGB32 and writes the
 * 54-byte file and info headers. It then packs each row, from the bottom up, into little-endian
 * 5-5-5 words padded to four bytes, and writes that row at once. It stops at the first write that
 * reports a problem and returns that text.
 */
#include "bmp16.h"

#include "canvas/bmp_length.h"
#include "document/whole_files.h"

namespace tesmo {

namespace {

constexpr int FileHeaderBytes = 14;
constexpr int InfoHeaderBytes = 40;

// An 8-bit channel to the nearest of 32 levels; white stays white when read back.
quint16 fiveBits(int channel)
{
    // Adding 127, half of 255, rounds to the nearest level: 255 gives 8032/255 = 31, 128 gives
    // 4095/255 = 16, and 0 gives 0.
    return quint16((channel * 31 + 127) / 255);
}

quint16 pixel555(QRgb rgb)
{
    // Red goes in bits 10–14, green in 5–9 and blue in 0–4; the top bit stays 0.
    return quint16(fiveBits(qRed(rgb)) << 10 | fiveBits(qGreen(rgb)) << 5 | fiveBits(qBlue(rgb)));
}

} // namespace

QString writeBmp16(const QImage& picture, QIODevice& out)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32); // no copy of an RGB32 picture
    const int width = rgb.width();
    const int height = rgb.height();
    // Each row is rounded up to a multiple of 4 bytes: a width of 3 pixels takes 6 bytes, padded
    // to 8.
    const int rowBytes = (width * 2 + 3) / 4 * 4;
    const int pixelBytes = rowBytes * height;
    const int offset = FileHeaderBytes + InfoHeaderBytes;

    QByteArray header(offset, '\0');
    header[0] = 'B';
    header[1] = 'M';
    putBmpField<quint32>(header, 2, quint32(offset + pixelBytes));
    putBmpField<quint32>(header, 10, quint32(offset));
    putBmpField<quint32>(header, 14, quint32(InfoHeaderBytes));
    putBmpField<qint32>(header, 18, width);
    putBmpField<qint32>(header, 22, height); // positive: bottom row first
    putBmpField<quint16>(header, 26, 1);     // planes
    putBmpField<quint16>(header, 28, 16);    // bits per pixel; compression 0 means 5-5-5
    putBmpField<quint32>(header, 34, quint32(pixelBytes));
    putBmpField<qint32>(header, 38, rgb.dotsPerMeterX());
    putBmpField<qint32>(header, 42, rgb.dotsPerMeterY());
    if (QString problem = writeAll(out, header.constData(), header.size()); !problem.isEmpty())
        return problem;

    QByteArray row(rowBytes, '\0'); // the padding stays zero
    for (int y = height - 1; y >= 0; --y) {
        const auto* source = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < width; ++x)
            qToLittleEndian(pixel555(source[x]), row.data() + 2 * x);
        if (QString problem = writeAll(out, row.constData(), rowBytes); !problem.isEmpty())
            return problem;
    }
    return QString();
}

} // namespace tesmo
