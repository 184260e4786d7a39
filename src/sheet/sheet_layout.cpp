#include "sheet_layout.h"

#include "save_errors.h"

#include <QBuffer>
#include <QPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>

namespace tesmo {

namespace {

constexpr double MmPerInch = 25.4;
constexpr double CmPerInch = 2.54;

} // namespace

bool hasWorkingRaster(const SealDocument& doc, const QImage& raster)
{
    return doc.RasterCreated && !raster.isNull();
}

SheetPlacement sheetPlacement(const SealDocument& doc)
{
    return {doc.SheetWidthCm, doc.SheetHeightCm, doc.SealPosXCm, doc.SealPosYCm, double(doc.SealSizeMm)};
}

SheetPlacement sealPage(int sealSizeMm)
{
    const double sideCm = sealSizeMm / 10.0;
    return {sideCm, sideCm, sideCm / 2, sideCm / 2, double(sealSizeMm)};
}

QPageLayout sheetPageLayout(const SheetPlacement& sheet)
{
    const double shortMm = std::min(sheet.WidthCm, sheet.HeightCm) * 10;
    const double longMm = std::max(sheet.WidthCm, sheet.HeightCm) * 10;
    const QPageSize size(QSizeF(shortMm, longMm), QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
    const auto orientation = sheet.WidthCm > sheet.HeightCm ? QPageLayout::Landscape : QPageLayout::Portrait;
    return QPageLayout(size, orientation, QMarginsF(), QPageLayout::Millimeter);
}

QRectF sealRectOnSheet(const SheetPlacement& sheet, double dotsPerInchX, double dotsPerInchY)
{
    const double width = sheet.SealSizeMm / MmPerInch * dotsPerInchX;
    const double height = sheet.SealSizeMm / MmPerInch * dotsPerInchY;
    const double centreX = sheet.SealXCm / CmPerInch * dotsPerInchX;
    const double centreY = sheet.SealYCm / CmPerInch * dotsPerInchY;
    return QRectF(centreX - width / 2, centreY - height / 2, width, height);
}

void paintSheet(QPainter& painter, const SheetPlacement& sheet, const QImage& raster)
{
    const QPaintDevice* device = painter.device();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // A PDF would otherwise keep the raster as a JPEG, whose losses grey the edges.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.drawImage(sealRectOnSheet(sheet, device->logicalDpiX(), device->logicalDpiY()), raster);
}

QString writeSheetPdf(const QString& path, const SheetPlacement& sheet, const QImage& raster)
{
    // Made in memory first: the PDF writer does not pass a failed write on,
    // so a full disk would leave a cut file reported as written.
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setCreator(QStringLiteral("Tesmo 0.81"));
    writer.setPageLayout(sheetPageLayout(sheet));
    QPainter painter;
    if (!painter.begin(&writer))
        return cannotWriteText(path, QStringLiteral("PDF"));
    paintSheet(painter, sheet, raster);
    painter.end();

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return cannotWriteText(path, file.errorString());
    if (file.write(pdf) != pdf.size() || !file.commit())
        return cannotWriteText(path, writeFailureReason());
    return QString();
}

} // namespace tesmo
