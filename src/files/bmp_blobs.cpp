#include "bmp_blobs.h"

#include "canvas/bmp_length.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <deque>
#include <mutex>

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

bool isInk(QRgb pixel)
{
    return (pixel & 0x00FFFFFFu) != 0x00FFFFFFu;
}

// A one-bit picture, as this reader gives it, keeps its bytes: only its
// colours say which bit value is ink.
void putMonoRows(const QImage& picture, uchar* rows, qsizetype stride)
{
    const uchar ink0 = isInk(picture.color(0)) ? 0xFF : 0x00;
    const uchar ink1 = isInk(picture.color(1)) ? 0xFF : 0x00;
    const int bytes = (picture.width() + 7) / 8;
    const int spare = bytes * 8 - picture.width();
    for (int y = 0; y < picture.height(); ++y) {
        const uchar* in = picture.constScanLine(y);
        uchar* out = rows + (picture.height() - 1 - y) * stride;
        for (int i = 0; i < bytes; ++i)
            out[i] = uchar((in[i] & ink1) | (~in[i] & ink0));
        out[bytes - 1] &= uchar(0xFF << spare);
    }
}

// Eight pixels to a byte, the leftmost in the high bit.
void putRgbRows(const QImage& rgb, uchar* rows, qsizetype stride)
{
    const int width = rgb.width();
    const int height = rgb.height();
    for (int y = 0; y < height; ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* out = rows + (height - 1 - y) * stride;
        int x = 0;
        for (; x + 8 <= width; x += 8) {
            uchar bits = 0;
            for (int i = 0; i < 8; ++i)
                bits = uchar(bits << 1 | uchar(isInk(in[x + i])));
            out[x / 8] = bits;
        }
        for (int i = 0; x + i < width; ++i)
            out[x / 8] |= uchar(uchar(isInk(in[x + i])) << (7 - i));
    }
}

template <typename T> T get(const QByteArray& file, int offset)
{
    return qFromLittleEndian<T>(file.constData() + offset);
}

// A one-bit file with the plain information header, as this program and
// Windows write them, read straight into the picture's rows; nothing for
// any other file, which Qt's reader then reads (or refuses).
std::optional<QImage> plainOneBitPicture(const QByteArray& file)
{
    if (file.size() < HeaderSize || file[0] != 'B' || file[1] != 'M')
        return std::nullopt;
    const quint32 rowsAt = get<quint32>(file, 10);
    const qint32 width = get<qint32>(file, 18);
    const qint32 height = get<qint32>(file, 22); // negative: the top row first
    const quint32 coloursUsed = get<quint32>(file, 46);
    const bool plain = get<quint32>(file, 14) == InfoHeaderSize && get<quint16>(file, 26) == 1
                       && get<quint16>(file, 28) == 1 && get<quint32>(file, 30) == 0 // no compression
                       && (coloursUsed == 0 || coloursUsed == 2);
    if (!plain || width <= 0 || height == 0)
        return std::nullopt;
    const qint64 rowCount = height < 0 ? -qint64(height) : height;
    const qint64 stride = (qint64(width) + 31) / 32 * 4;
    if (qint64(width) * rowCount > MaxPicturePixels || rowsAt < quint32(HeaderSize)
        || qint64(rowsAt) + stride * rowCount > file.size())
        return std::nullopt;

    QImage picture(width, int(rowCount), QImage::Format_Mono);
    if (picture.isNull())
        return std::nullopt;
    // The lighter colour first, as Qt's reader gives it: the bits are
    // inverted when the file has it second.
    const int colours = FileHeaderSize + InfoHeaderSize;
    const auto colour
        = [&](int i) { return qRgb(0, 0, 0) | (get<quint32>(file, colours + 4 * i) & 0xFFFFFF); };
    const bool swap = qGray(colour(0)) < qGray(colour(1));
    picture.setColorTable({colour(swap ? 1 : 0), colour(swap ? 0 : 1)});
    const auto* rows = reinterpret_cast<const uchar*>(file.constData() + rowsAt);
    const int bytes = (width + 7) / 8;
    uchar* out = picture.bits();
    const qsizetype outStride = picture.bytesPerLine();
    for (qint64 y = 0; y < rowCount; ++y, out += outStride) {
        const uchar* in = rows + (height < 0 ? y : rowCount - 1 - y) * stride;
        if (swap)
            std::transform(in, in + bytes, out, [](uchar bits) { return uchar(~bits); });
        else
            std::memcpy(out, in, size_t(bytes));
    }
    return picture;
}

// Pictures with their BMP files, the last used first, for the few pictures
// of a design that are written or read again and again.
struct PictureFile {
    QImage picture;
    QByteArray file;
};
class RecentPairs {
public:
    // The pair that `matches`, made the first; else the one `make` gives,
    // when it gives one.
    template <typename Matches, typename Make> std::optional<PictureFile> find(Matches matches, Make make)
    {
        // A design has five centre pictures and a few underline pictures of its own.
        constexpr size_t Kept = 8;
        const std::lock_guard lock(mutex_);
        const auto found = std::find_if(pairs_.begin(), pairs_.end(), matches);
        if (found != pairs_.end()) {
            std::rotate(pairs_.begin(), found, found + 1);
            return pairs_.front();
        }
        std::optional<PictureFile> made = make();
        if (made) {
            pairs_.push_front(*made);
            if (pairs_.size() > Kept)
                pairs_.pop_back();
        }
        return made;
    }

private:
    std::mutex mutex_;
    std::deque<PictureFile> pairs_;
};

} // namespace

// Written here rather than by Qt's writer, which leaves the padding at the
// end of each row as it finds it in memory: the same picture must always
// give the same bytes. A pixel that is not exactly white is ink, bit 1.
QByteArray bmpFile(const QImage& picture)
{
    QImage source(1, 1, QImage::Format_RGB32); // a missing picture draws nothing: one white pixel
    source.fill(Qt::white);
    if (!picture.isNull())
        source = picture;
    const bool mono = source.format() == QImage::Format_Mono && source.colorCount() == 2;
    if (!mono)
        source = source.convertToFormat(QImage::Format_RGB32);
    const int width = source.width();
    const int height = source.height();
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

    uchar* rows = reinterpret_cast<uchar*>(file.data() + HeaderSize);
    if (mono)
        putMonoRows(source, rows, stride);
    else
        putRgbRows(source, rows, stride);
    return file;
}

std::optional<QImage> pictureOfBmp(const QByteArray& file)
{
    if (!bmpCutShort(file, file.size()).isEmpty())
        return std::nullopt;
    if (std::optional<QImage> picture = plainOneBitPicture(file))
        return picture;
    QBuffer buffer;
    buffer.setData(file);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "BMP");
    const QSize size = reader.size();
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
    const QSize size = QImageReader(&buffer, "BMP").size();
    if (!size.isValid() || qint64(size.width()) * size.height() <= MaxPicturePixels)
        return std::nullopt;
    return size;
}

QByteArray cachedBmpFile(const QImage& picture)
{
    static RecentPairs written;
    const qint64 key = picture.cacheKey();
    // The picture is kept with its file, so that its key is not given to another picture.
    return written
        .find([key](const PictureFile& pair) { return pair.picture.cacheKey() == key; },
              [&picture] {
                  return PictureFile{picture, bmpFile(picture)};
              })
        ->file;
}

std::optional<QImage> cachedPictureOfBmp(const QByteArray& file)
{
    // Large scans are read each time rather than held twice, as file and picture.
    constexpr qsizetype MaxRemembered = 1024 * 1024;
    if (file.size() > MaxRemembered)
        return pictureOfBmp(file);
    static RecentPairs read;
    const std::optional<PictureFile> pair
        = read.find([&file](const PictureFile& pair) { return pair.file == file; },
                    [&file]() -> std::optional<PictureFile> {
                        std::optional<QImage> picture = pictureOfBmp(file);
                        if (!picture)
                            return std::nullopt;
                        // A copy: the file may be a view of bytes that go on being read.
                        return PictureFile{*picture, QByteArray(file.constData(), file.size())};
                    });
    if (!pair)
        return std::nullopt;
    return pair->picture;
}

QByteArray RepeatedBmpFiles::file(const QImage& picture)
{
    if (file_.isNull() || picture.cacheKey() != key_) {
        file_ = cachedBmpFile(picture);
        key_ = picture.cacheKey();
    }
    return file_;
}

const QImage* RepeatedPictures::decode(const QByteArray& file)
{
    if (file_.isNull() || file != file_) {
        std::optional<QImage> picture = cachedPictureOfBmp(file);
        if (!picture)
            return nullptr;
        picture_ = std::move(*picture);
        file_ = file;
    }
    return &picture_;
}

} // namespace tesmo
