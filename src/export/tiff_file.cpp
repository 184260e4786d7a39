/*
 * Writes a TIFF through libtiff's client interface onto a QIODevice. writeTiff opens libtiff with
 * callbacks that route writes, seeks and size queries to the device and errors into TiffSink;
 * writeImage then picks bilevel, palette or RGB from the picture's colours, sets the tags and
 * writes each row through fileRow. Reading and mapping are refused, as the file is only written.
 * Once a failure is recorded the callbacks stop touching the device, so the first reason survives
 * TIFFClose and is what writeTiff returns.
 */
#include "tiff_file.h"

#include "canvas/picture_palette.h"
#include "document/whole_files.h"

#include <QByteArray>
#include <QIODevice>

#include <tiffio.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace tesmo {

namespace {

// White with full alpha, compared against pixels whose alpha byte is forced to 0xFF.
constexpr QRgb OpaqueWhite = 0xFFFFFFFF;

// The device libtiff writes to, and what stopped it. Once stopped, the
// device is left alone, so that it keeps the reason of its failure (libtiff
// would go on to write its directory on closing).
struct TiffSink {
    QIODevice* device;
    QString problem;
};

TiffSink& sinkOf(thandle_t handle)
{
    return *static_cast<TiffSink*>(handle);
}

tmsize_t readNothing(thandle_t, void*, tmsize_t)
{
    return 0;
}

// Answering 0 tells libtiff the write failed; after the first failure every later write is
// refused.
tmsize_t writeToDevice(thandle_t handle, void* data, tmsize_t size)
{
    TiffSink& sink = sinkOf(handle);
    if (!sink.problem.isEmpty())
        return 0;
    if (QString problem = writeAll(*sink.device, static_cast<const char*>(data), qint64(size));
        !problem.isEmpty()) {
        sink.problem = problem;
        return 0;
    }
    return size;
}

toff_t seekDevice(thandle_t handle, toff_t offset, int whence)
{
    if (!sinkOf(handle).problem.isEmpty())
        return toff_t(-1);
    QIODevice& device = *sinkOf(handle).device;
    // E.g. SEEK_END with offset 0 on a 1000-byte device seeks to 1000; SEEK_SET counts from 0, and
    // -1 is libtiff's sign of failure.
    const qint64 base = whence == SEEK_CUR ? device.pos() : whence == SEEK_END ? device.size() : 0;
    const qint64 target = base + qint64(offset);
    return device.seek(target) ? toff_t(target) : toff_t(-1);
}

int closeNothing(thandle_t)
{
    return 0;
}

toff_t deviceSize(thandle_t handle)
{
    return toff_t(sinkOf(handle).device->size());
}

int mapNothing(thandle_t, void**, toff_t*)
{
    return 0;
}

void unmapNothing(thandle_t, void*, toff_t)
{
}

// libtiff's complaints go into the reason, not to the standard error.
int keepTiffError(TIFF*, void* handle, const char* module, const char* format, va_list arguments)
{
    // Only the first complaint is kept, so errors that follow it, such as those on closing, do not
    // replace its reason; vsnprintf cuts the text to 511 characters.
    TiffSink& sink = sinkOf(handle);
    if (sink.problem.isEmpty()) {
        char text[512];
        std::vsnprintf(text, sizeof text, format, arguments);
        sink.problem
            = QStringLiteral("не удалось записать TIFF (%1: %2)").arg(QString::fromLocal8Bit(module), text);
    }
    return 1;
}

int ignoreTiffWarning(TIFF*, void*, const char*, const char*, va_list)
{
    return 1;
}

// A colour table of 256 entries, each channel 16 bits; past the picture's
// colours, black.
bool setColourMap(TIFF* tiff, const QList<QRgb>& colours)
{
    // An 8-bit palette has 256 entries; multiplying by 257 stretches 8 bits to 16, e.g. 255 to
    // 65535 and 128 to 32896, and unset entries stay 0.
    std::vector<uint16_t> red(256), green(red.size()), blue(red.size());
    for (qsizetype i = 0; i < colours.size(); ++i) {
        red[size_t(i)] = uint16_t(qRed(colours[i]) * 257);
        green[size_t(i)] = uint16_t(qGreen(colours[i]) * 257);
        blue[size_t(i)] = uint16_t(qBlue(colours[i]) * 257);
    }
    return TIFFSetField(tiff, TIFFTAG_COLORMAP, red.data(), green.data(), blue.data()) == 1;
}

enum class TiffKind { Bilevel, Palette, Rgb };

// The form of the picture's file and, for a palette, its colour table:
// white and at most one ink are bilevel, the ink black.
TiffKind kindOf(const std::optional<PicturePalette>& palette, QList<QRgb>& colours)
{
    if (!palette)
        return TiffKind::Rgb;
    colours = palette->colours();
    // E.g. {white, red} or {red} is bilevel with red written as black; {red, blue} or {white, red,
    // blue} needs the palette.
    const bool oneInk = colours.size() == 1 || (colours.size() == 2 && colours.contains(OpaqueWhite));
    return oneInk ? TiffKind::Bilevel : TiffKind::Palette;
}

// The row y in the file's form: bits of ink (first pixel in the highest
// bit), palette indices or RGB bytes.
void fileRow(const QImage& picture, int y, TiffKind kind, const PicturePalette* palette, uchar* target)
{
    const auto* source = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    const int width = picture.width();
    switch (kind) {
    case TiffKind::Bilevel:
        // (width + 7) / 8 bytes are cleared first: width 10 takes 2 bytes, and pixel 9 sets 0x40
        // in the second; with MINISWHITE a set bit means black.
        std::fill(target, target + (width + 7) / 8, 0);
        for (int x = 0; x < width; ++x)
            if ((source[x] | 0xFF000000) != OpaqueWhite)
                target[x / 8] |= uchar(0x80 >> (x % 8));
        break;
    case TiffKind::Palette:
        palette->indexRow(picture, y, target);
        break;
    case TiffKind::Rgb:
        for (int x = 0; x < width; ++x) {
            target[3 * x] = uchar(qRed(source[x]));
            target[3 * x + 1] = uchar(qGreen(source[x]));
            target[3 * x + 2] = uchar(qBlue(source[x]));
        }
        break;
    }
}

bool writeImage(TIFF* tiff, const QImage& picture, double pixelsPerInch)
{
    const std::optional<PicturePalette> palette = PicturePalette::of(picture);
    QList<QRgb> colours;
    const TiffKind kind = kindOf(palette, colours);
    const int bits = kind == TiffKind::Bilevel ? 1 : 8;
    const int samples = kind == TiffKind::Rgb ? 3 : 1;
    const uint16_t photometric = kind == TiffKind::Bilevel   ? PHOTOMETRIC_MINISWHITE
                                 : kind == TiffKind::Palette ? PHOTOMETRIC_PALETTE
                                                             : PHOTOMETRIC_RGB;
    // The chain stops at the first field libtiff rejects.
    const bool tagsSet = TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, uint32_t(picture.width()))
                         && TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, uint32_t(picture.height()))
                         && TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, uint16_t(bits))
                         && TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, uint16_t(samples))
                         && TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG)
                         && TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, photometric)
                         && TIFFSetField(tiff, TIFFTAG_COMPRESSION,
                                         kind == TiffKind::Bilevel ? COMPRESSION_CCITTFAX4 : COMPRESSION_LZW)
                         && TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tiff, 0))
                         && TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH)
                         && TIFFSetField(tiff, TIFFTAG_XRESOLUTION, pixelsPerInch)
                         && TIFFSetField(tiff, TIFFTAG_YRESOLUTION, pixelsPerInch)
                         && (kind != TiffKind::Palette || setColourMap(tiff, colours));
    if (!tagsSet)
        return false;
    // Sized only after the tags are set, so it matches the chosen bits and samples: 1 bit, 1 byte
    // or 3 bytes a pixel.
    std::vector<uchar> row(size_t(TIFFScanlineSize(tiff)));
    for (int y = 0; y < picture.height(); ++y) {
        fileRow(picture, y, kind, palette ? &*palette : nullptr, row.data());
        // Rows go out in order from 0, as a compressed strip is written sequentially.
        if (TIFFWriteScanline(tiff, row.data(), uint32_t(y), 0) != 1)
            return false;
    }
    return TIFFWriteDirectory(tiff) == 1;
}

} // namespace

QString writeTiff(const QImage& picture, double pixelsPerInch, QIODevice& out)
{
    TiffSink sink{&out, QString()};
    // The options are freed right after opening; the handlers keep pointing at sink, which lives
    // until writeTiff returns.
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    TIFFOpenOptionsSetErrorHandlerExtR(options, keepTiffError, &sink);
    TIFFOpenOptionsSetWarningHandlerExtR(options, ignoreTiffWarning, nullptr);
    TIFF* tiff = TIFFClientOpenExt("seal", "w", &sink, readNothing, writeToDevice, seekDevice, closeNothing,
                                   deviceSize, mapNothing, unmapNothing, options);
    TIFFOpenOptionsFree(options);
    const bool written = tiff != nullptr && writeImage(tiff, picture, pixelsPerInch);
    // Closed even after a failure; the callbacks then leave the device alone, so its reason is not
    // overwritten.
    if (tiff != nullptr)
        TIFFClose(tiff);
    if (written)
        return QString();
    // The recorded reason comes first; otherwise libtiff failed without one, e.g. on opening.
    return sink.problem.isEmpty() ? QStringLiteral("не удалось записать TIFF") : sink.problem;
}

} // namespace tesmo
