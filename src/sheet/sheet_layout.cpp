/*
 * Turns a design's sheet settings into a printer page layout, a seal rectangle at any resolution
 * and a one-page PDF. sealRectOnSheet converts the seal's centre (cm) and side (mm) through inches
 * to the given dots per inch. paintSheet uses it at the painter's logical resolution for printers,
 * and writeSheetPdf uses it at 72 dpi to get points. writeSheetPdf checks both sides before
 * anything else, so a sheet beyond the bounds yields an error text and no file.
 */
#include "sheet_layout.h"

#include "document/numbers.h"
#include "document/whole_files.h"
#include "one_page_pdf.h"
#include "save_errors.h"
#include "version.h"

#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tesmo {

namespace {

constexpr double MmPerInch = 25.4;
constexpr double CmPerInch = 2.54;
constexpr double PointsPerInch = 72.0;
// A sheet this close to a standard size is that size, by name.
constexpr double StandardSizeToleranceMm = 0.05;

} // namespace

// A raster that is flagged as created but is null still counts as none.
bool hasWorkingRaster(const SealDocument& doc, const QImage& raster)
{
    return doc.RasterCreated && !raster.isNull();
}

SheetPlacement sheetPlacement(const SealDocument& doc)
{
    return {doc.SheetWidthCm, doc.SheetHeightCm, doc.SealPosXCm, doc.SealPosYCm, double(doc.SealSizeMm)};
}

// The centre lies half a side from each edge, so the seal fills the page: 40 mm gives a 4 × 4 cm
// sheet centred at (2, 2) cm.
SheetPlacement sealPage(int sealSizeMm)
{
    const double sideCm = sealSizeMm / 10.0;
    return {sideCm, sideCm, sideCm / 2, sideCm / 2, double(sealSizeMm)};
}

QPageLayout sheetPageLayout(const SheetPlacement& sheet)
{
    // Sizes are looked up upright, short side first, and the orientation is set apart, so a 29.7 ×
    // 21 cm sheet still finds A4 and is turned to landscape.
    const QSizeF portraitMm(std::min(sheet.WidthCm, sheet.HeightCm) * 10,
                            std::max(sheet.WidthCm, sheet.HeightCm) * 10);
    const QPageSize exact(portraitMm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    // The fuzzy lookup can return a size some way off, or an invalid one; the checks below keep it
    // only when it is valid and within the tolerance on both sides, and the exact size is used
    // otherwise.
    const QPageSize standard(QPageSize::id(portraitMm, QPageSize::Millimeter, QPageSize::FuzzyMatch));
    const QSizeF standardMm = standard.size(QPageSize::Millimeter);
    const bool isStandard = standard.isValid()
                            && std::abs(standardMm.width() - portraitMm.width()) <= StandardSizeToleranceMm
                            && std::abs(standardMm.height() - portraitMm.height()) <= StandardSizeToleranceMm;
    const auto orientation = sheet.WidthCm > sheet.HeightCm ? QPageLayout::Landscape : QPageLayout::Portrait;
    return QPageLayout(isStandard ? standard : exact, orientation, QMarginsF(), QPageLayout::Millimeter);
}

QRectF sealRectOnSheet(const SheetPlacement& sheet, double dotsPerInchX, double dotsPerInchY)
{
    // For example, a 40 mm seal at 72 dpi is 40 / 25.4 × 72 ≈ 113.386 points; centred at (10.5,
    // 10) cm, the rectangle starts at about (240.945, 226.772).
    const double width = sheet.SealSizeMm / MmPerInch * dotsPerInchX;
    const double height = sheet.SealSizeMm / MmPerInch * dotsPerInchY;
    const double centreX = sheet.SealXCm / CmPerInch * dotsPerInchX;
    const double centreY = sheet.SealYCm / CmPerInch * dotsPerInchY;
    return QRectF(centreX - width / 2, centreY - height / 2, width, height);
}

void paintSheet(QPainter& painter, const SheetPlacement& sheet, const QImage& raster)
{
    const QPaintDevice* device = painter.device();
    // Without smoothing, each raster pixel stays a solid block when it is scaled up.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // A printer to PDF would otherwise keep the raster as a JPEG, whose losses grey the edges.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    // The rectangle is measured from the device's origin, so the painter must start at the paper's
    // corner.
    painter.drawImage(sealRectOnSheet(sheet, device->logicalDpiX(), device->logicalDpiY()), raster);
}

bool isSheetSide(double cm)
{
    return cm >= MinSheetSideCm && cm <= MaxSheetSideCm;
}

QString sheetSizeProblem(const SheetPlacement& sheet)
{
    if (isSheetSide(sheet.WidthCm) && isSheetSide(sheet.HeightCm))
        return QString();
    return QStringLiteral("лист %1 × %2 см, а стороны листа от %3 до %4 см")
        .arg(formatNumber(sheet.WidthCm), formatNumber(sheet.HeightCm), formatNumber(MinSheetSideCm),
             formatNumber(MaxSheetSideCm));
}

QString writeSheetPdf(const QString& path, const SheetPlacement& sheet, const QImage& raster)
{
    if (const QString problem = sheetSizeProblem(sheet); !problem.isEmpty())
        return cannotWriteText(path, problem);
    // For example, 21 × 29.7 cm gives about 595.276 × 841.890 points.
    const QSizeF pagePt(sheet.WidthCm / CmPerInch * PointsPerInch,
                        sheet.HeightCm / CmPerInch * PointsPerInch);
    const QByteArray pdf = onePagePdf(pagePt, sealRectOnSheet(sheet, PointsPerInch, PointsPerInch), raster,
                                      QStringLiteral("Tesmo " TESMO_VERSION));
    // A failure to replace the file is wrapped with the path, in the same way as a size problem.
    if (const QString problem = replaceWholeFile(path, pdf); !problem.isEmpty())
        return cannotWriteText(path, problem);
    return QString();
}

} // namespace tesmo
