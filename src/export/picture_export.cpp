#include "picture_export.h"

#include "bmp16.h"
#include "canvas/picture_palette.h"
#include "curves_files.h"
#include "document/whole_files.h"
#include "palette_png.h"
#include "sheet/save_errors.h"
#include "sheet/sheet_layout.h"
#include "tiff_file.h"
#include "true_size.h"

#include <QFileInfo>
#include <QImageWriter>

#include <algorithm>

namespace tesmo {

namespace {

// JPEG's losses blur the sharp edges of the ink; keep them small.
constexpr int JpegQuality = 95;

// Writes a file of our own making piece by piece into the new file.
QString writePieces(const QString& path, const FileWriter& write)
{
    if (const QString problem = replaceWholeFile(path, write); !problem.isEmpty())
        return cannotWriteText(path, problem);
    return QString();
}

// Writes a file through Qt's writers (JPEG; PNG of many colours), straight
// into the new file.
QString writeEncoded(const QImage& picture, const char* format, const QString& path)
{
    return writePieces(path, [&](QIODevice& file) {
        QImageWriter writer(&file, format);
        if (qstrcmp(format, "jpeg") == 0)
            writer.setQuality(JpegQuality);
        if (writer.write(picture))
            return QString();
        // A full disk first takes what fits and answers short, which the
        // writer does not tell apart: one more write gets the system's reason.
        file.write("", 1);
        return writer.errorString();
    });
}

// A PNG stores palette pixels losslessly, and a seal's few colours fit; a
// picture of more colours is written as it is, its ground cleared if asked.
QString writePng(const QImage& picture, bool transparentGround, const QString& path)
{
    if (const std::optional<PicturePalette> palette = PicturePalette::of(picture, transparentGround))
        return writePieces(path, [&](QIODevice& file) { return writePalettePng(picture, *palette, file); });
    return writeEncoded(transparentGround ? withTransparentGround(picture) : picture, "png", path);
}

} // namespace

std::optional<PictureFormat> pictureFormatOfSuffix(const QString& suffix)
{
    const QString lower = suffix.toLower();
    if (lower == QLatin1String("bmp"))
        return PictureFormat::Bmp16;
    if (lower == QLatin1String("jpg") || lower == QLatin1String("jpeg"))
        return PictureFormat::Jpeg;
    if (lower == QLatin1String("png"))
        return PictureFormat::Png;
    if (lower == QLatin1String("pdf"))
        return PictureFormat::Pdf;
    if (lower == QLatin1String("svg"))
        return PictureFormat::SvgCurves;
    if (lower == QLatin1String("tif") || lower == QLatin1String("tiff"))
        return PictureFormat::Tiff;
    return std::nullopt;
}

QString suffixOfFormat(PictureFormat format)
{
    switch (format) {
    case PictureFormat::Bmp16:
        return QStringLiteral("bmp");
    case PictureFormat::Jpeg:
        return QStringLiteral("jpg");
    case PictureFormat::Png:
    case PictureFormat::TransparentPng:
        return QStringLiteral("png");
    case PictureFormat::Pdf:
    case PictureFormat::PdfCurves:
        return QStringLiteral("pdf");
    case PictureFormat::SvgCurves:
        return QStringLiteral("svg");
    case PictureFormat::Tiff:
        return QStringLiteral("tif");
    }
    return QString();
}

SaveTarget saveTarget(const QString& path, PictureFormat chosen)
{
    const QString suffix = QFileInfo(path).suffix();
    if (suffix.isEmpty())
        return {path + QLatin1Char('.') + suffixOfFormat(chosen), chosen};
    const std::optional<PictureFormat> named = pictureFormatOfSuffix(suffix);
    if (!named || suffixOfFormat(*named) == suffixOfFormat(chosen))
        return {path, chosen};
    return {path, *named};
}

QImage withTransparentGround(const QImage& picture)
{
    QImage result = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            row[x] = onTransparentGround(row[x]);
    }
    return result;
}

QString savePicture(const QImage& raster, int sealSizeMm, PictureFormat format, const QString& path,
                    const PictureSaveOptions& options)
{
    if (format == PictureFormat::SvgCurves || format == PictureFormat::PdfCurves)
        return saveCurves(raster, sealSizeMm,
                          {format == PictureFormat::SvgCurves, options.mirror, options.minDotMm}, path,
                          options.progress);
    // Mirrored, the one copy of the raster that a save makes.
    const QImage source = options.mirror ? raster.mirrored(true, false) : raster;
    if (format == PictureFormat::Pdf)
        return writeSheetPdf(path, sealPage(sealSizeMm), source);
    // Every writer reads the pixels in place: no whole copy of them.
    const QImage picture = withTrueSize(source, sealSizeMm);
    switch (format) {
    case PictureFormat::Bmp16:
        return writePieces(path, [&picture](QIODevice& file) { return writeBmp16(picture, file); });
    case PictureFormat::Jpeg:
        return writeEncoded(picture, "jpeg", path);
    case PictureFormat::Png:
    case PictureFormat::TransparentPng:
        return writePng(picture, format == PictureFormat::TransparentPng, path);
    case PictureFormat::Tiff:
        return writePieces(path, [&](QIODevice& file) {
            return writeTiff(source, pixelsPerInch(std::min(source.width(), source.height()), sealSizeMm),
                             file);
        });
    case PictureFormat::Pdf:
    case PictureFormat::SvgCurves:
    case PictureFormat::PdfCurves:
        break;
    }
    return QString();
}

} // namespace tesmo
