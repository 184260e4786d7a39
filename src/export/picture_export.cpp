#include "picture_export.h"

#include "bmp16.h"
#include "curves_files.h"
#include "document/whole_files.h"
#include "palette_picture.h"
#include "sheet/save_errors.h"
#include "sheet/sheet_layout.h"
#include "true_size.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>

namespace tesmo {

namespace {

// JPEG's losses blur the sharp edges of the ink; keep them small.
constexpr int JpegQuality = 95;

// Writes a raster picture file through Qt's writers or our own BMP writer,
// made whole in memory first.
QString writeRaster(const QImage& picture, PictureFormat format, const QString& path)
{
    QByteArray bytes;
    if (format == PictureFormat::Bmp16) {
        bytes = bmp16File(picture);
    } else {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, format == PictureFormat::Jpeg ? "jpeg" : "png");
        if (format == PictureFormat::Jpeg)
            writer.setQuality(JpegQuality);
        // PNG stores palette pixels losslessly, and a seal's few colours fit.
        if (!writer.write(format == PictureFormat::Jpeg ? picture : withPaletteWhenFew(picture)))
            return cannotWriteText(path, writer.errorString());
    }
    if (const QString problem = replaceWholeFile(path, bytes); !problem.isEmpty())
        return cannotWriteText(path, problem);
    return QString();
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
            row[x] = (row[x] & 0x00FFFFFF) == 0x00FFFFFF ? 0 : row[x] | 0xFF000000;
    }
    return result;
}

QString savePicture(const QImage& raster, int sealSizeMm, PictureFormat format, const QString& path,
                    const PictureSaveOptions& options)
{
    if (format == PictureFormat::SvgCurves || format == PictureFormat::PdfCurves)
        return saveCurves(raster, sealSizeMm, {format == PictureFormat::SvgCurves, options.mirror}, path,
                          options.progress);
    const QImage picture = options.mirror ? raster.mirrored(true, false) : raster;
    switch (format) {
    case PictureFormat::Pdf:
        return writeSheetPdf(path, sealPage(sealSizeMm), picture);
    case PictureFormat::TransparentPng:
        return writeRaster(withTrueSize(withTransparentGround(picture), sealSizeMm), format, path);
    default:
        return writeRaster(withTrueSize(picture, sealSizeMm), format, path);
    }
}

} // namespace tesmo
