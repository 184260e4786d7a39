#include "bmp_length.h"

#include <QtEndian>

#include <cstdlib>
#include <optional>

namespace tesmo {

namespace {

constexpr qint64 FileHeaderSize = 14;
constexpr qint64 CoreHeaderSize = 12; // the oldest header: 16-bit sides, no compression
constexpr qint64 InfoHeaderSize = 40; // and every later header, which starts as it does

template <typename T> T at(QByteArrayView bytes, qsizetype offset)
{
    return qFromLittleEndian<T>(bytes.data() + offset);
}

struct PixelRows {
    qint64 start = 0;  // the offset of the first row in the file
    qint64 stride = 0; // bytes a row, padded to whole 32-bit words
    qint64 count = 0;
};

// The rows the header promises; nothing when it does not say (not a BMP, a
// header cut short, a depth the reader refuses, or a compressed picture:
// run-length data ends with its own mark, and its length field is often wrong).
std::optional<PixelRows> promisedRows(QByteArrayView start)
{
    if (start.size() < FileHeaderSize + 4 || !start.startsWith("BM"))
        return std::nullopt;
    const qint64 offset = at<quint32>(start, 10);
    const qint64 headerSize = at<quint32>(start, 14);
    qint64 width = 0;
    qint64 height = 0;
    qint64 bits = 0;
    if (headerSize == CoreHeaderSize && start.size() >= FileHeaderSize + CoreHeaderSize) {
        width = at<quint16>(start, 18);
        height = at<quint16>(start, 20);
        bits = at<quint16>(start, 24);
    } else if (headerSize >= InfoHeaderSize && start.size() >= FileHeaderSize + InfoHeaderSize) {
        const quint32 compression = at<quint32>(start, 30);
        constexpr quint32 Plain = 0, BitFields = 3, AlphaBitFields = 6;
        if (compression != Plain && compression != BitFields && compression != AlphaBitFields)
            return std::nullopt;
        width = at<qint32>(start, 18);
        height = std::abs(qint64(at<qint32>(start, 22))); // negative: the top row first
        bits = at<quint16>(start, 28);
    } else {
        return std::nullopt;
    }
    if (width <= 0 || bits == 0 || bits > 32)
        return std::nullopt;
    // The reader skips to the rows' offset only when it lies beyond the
    // header, so the rows start at the later of the two.
    return PixelRows{std::max(offset, FileHeaderSize + headerSize), (width * bits + 31) / 32 * 4, height};
}

} // namespace

QString bmpCutShort(QByteArrayView start, qint64 fileSize)
{
    const std::optional<PixelRows> rows = promisedRows(start);
    if (!rows)
        return QString();
    // Counted in rows, not bytes: a header's promise can pass 2^63 bytes.
    const qint64 whole = std::max<qint64>(fileSize - rows->start, 0) / rows->stride;
    if (whole >= rows->count)
        return QString();
    return QStringLiteral("строки точек обрываются: целых строк %1 из %2").arg(whole).arg(rows->count);
}

} // namespace tesmo
