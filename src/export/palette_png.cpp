/*
 * Encodes an indexed PNG through libpng, writing to a QIODevice. pngContent prepares the palette
 * and alpha arrays beforehand, then writeOrStop sets the return point for libpng's errors and
 * writeChunks emits the header, palette, transparency, density and rows, each row indexed into one
 * reused buffer. A device failure's text is kept in PngSink, so that writePalettePng reports the
 * device's own reason rather than a general one.
 */
#include "palette_png.h"

#include "document/whole_files.h"

#include <QByteArray>

#include <png.h>

#include <array>

namespace tesmo {

namespace {

// Holds the device and the first write error's text, which outlives the long jump that png_error
// makes.
struct PngSink {
    QIODevice* device;
    QString problem;
};

// libpng stops by a long jump back into writeOrStop: no object that needs
// destroying may be alive in a frame it leaves.
[[noreturn]] void stopPng(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

// Warnings are dropped; only errors stop the write.
void ignorePngWarning(png_structp, png_const_charp)
{
}

void writePngBytes(png_structp png, png_bytep data, size_t length)
{
    auto* sink = static_cast<PngSink*>(png_get_io_ptr(png));
    // writeAll answers empty on success; on failure png_error jumps back to writeOrStop, so no
    // later byte reaches the device.
    sink->problem = writeAll(*sink->device, reinterpret_cast<const char*>(data), qint64(length));
    if (!sink->problem.isEmpty())
        png_error(png, "write");
}

// Bytes go straight to the device, so there is nothing to flush here.
void flushNothing(png_structp)
{
}

// True when entry i is the opaque grey (i, i, i) for every i, e.g. {black, (1,1,1)}, so an index
// equals its grey level; qRgb is opaque, so a table with any transparent entry never qualifies,
// which matters as the grey form gets no transparency chunk.
bool isGreyRamp(const QList<QRgb>& colours)
{
    for (int i = 0; i < colours.size(); ++i)
        if (colours[i] != qRgb(i, i, i))
            return false;
    return true;
}

// What goes into the file, made ready before libpng starts.
struct PngContent {
    const QImage* picture;
    const PicturePalette* palette;
    int colourType;
    std::array<png_color, PicturePalette::MaxColours> colours;
    int colourCount;
    std::array<png_byte, PicturePalette::MaxColours> alphas;
    // E.g. opaque, transparent, opaque gives 2: tRNS may stop after its last entry below 255.
    int alphaCount; // up to the last colour not opaque
    png_bytep row;  // a row's worth of bytes
};

PngContent pngContent(const QImage& picture, const PicturePalette& palette, png_bytep row)
{
    const QList<QRgb>& table = palette.colours();
    // Value-initialised, so alphaCount stays 0 for a fully opaque table and no tRNS chunk is
    // written.
    PngContent content{};
    content.picture = &picture;
    content.palette = &palette;
    content.colourType = isGreyRamp(table) ? PNG_COLOR_TYPE_GRAY : PNG_COLOR_TYPE_PALETTE;
    content.colourCount = int(table.size());
    content.row = row;
    for (int i = 0; i < table.size(); ++i) {
        content.colours[i]
            = {png_byte(qRed(table[i])), png_byte(qGreen(table[i])), png_byte(qBlue(table[i]))};
        content.alphas[i] = png_byte(qAlpha(table[i]));
        if (content.alphas[i] < 255)
            content.alphaCount = i + 1;
    }
    return content;
}

void writeChunks(png_structp png, png_infop info, const PngContent& content)
{
    const QImage& picture = *content.picture;
    png_set_IHDR(png, info, png_uint_32(picture.width()), png_uint_32(picture.height()), 8,
                 content.colourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (content.colourType == PNG_COLOR_TYPE_PALETTE) {
        png_set_PLTE(png, info, content.colours.data(), content.colourCount);
        if (content.alphaCount > 0)
            png_set_tRNS(png, info, content.alphas.data(), content.alphaCount, nullptr);
    }
    png_set_pHYs(png, info, png_uint_32(picture.dotsPerMeterX()), png_uint_32(picture.dotsPerMeterY()),
                 PNG_RESOLUTION_METER);
    png_write_info(png, info);
    // The row buffer holds one byte per pixel and is refilled for each row, so no indexed copy of
    // the picture exists.
    for (int y = 0; y < picture.height(); ++y) {
        content.palette->indexRow(picture, y, content.row);
        png_write_row(png, content.row);
    }
    png_write_end(png, info);
}

// False where libpng stopped.
bool writeOrStop(png_structp png, png_infop info, const PngContent& content)
{
    // setjmp answers nonzero when stopPng jumps back; this frame is still alive then, which the
    // jump requires.
    if (setjmp(png_jmpbuf(png)))
        return false;
    writeChunks(png, info, content);
    return true;
}

} // namespace

QString writePalettePng(const QImage& picture, const PicturePalette& palette, QIODevice& out)
{
    // One index per pixel, alive until libpng is destroyed.
    QByteArray row(picture.width(), Qt::Uninitialized);
    const PngContent content = pngContent(picture, palette, reinterpret_cast<png_bytep>(row.data()));
    PngSink sink{&out, QString()};
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, stopPng, ignorePngWarning);
    // Either allocation failing is reported as a lack of memory.
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return QStringLiteral("не хватило памяти для PNG");
    }
    png_set_write_fn(png, &sink, writePngBytes, flushNothing);
    const bool written = writeOrStop(png, info, content);
    png_destroy_write_struct(&png, &info);
    if (written)
        return QString();
    // The device's reason comes first; otherwise libpng stopped on its own.
    return sink.problem.isEmpty() ? QStringLiteral("не удалось закодировать PNG") : sink.problem;
}

} // namespace tesmo
