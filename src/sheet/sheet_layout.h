#pragma once

#include "document/seal_document.h"

#include <QImage>
#include <QPageLayout>
#include <QRectF>
#include <QString>

class QPainter;

namespace tesmo {

// The sides a sheet may have, in cm: 500 cm is the largest page that PDF
// viewers take (their limit is 200 inches).
constexpr double MinSheetSideCm = 1.0;
constexpr double MaxSheetSideCm = 500.0;

// A sheet of paper and the seal's place on it: the centre of the impression
// lies at (SealXCm, SealYCm) from the sheet's top-left corner, and the
// working raster's side covers SealSizeMm millimetres.
struct SheetPlacement {
    double WidthCm = 21.0;
    double HeightCm = 29.7;
    double SealXCm = 10.5;
    double SealYCm = 10.0;
    double SealSizeMm = 40.0;
};

// True once "Создать" has made the working raster that printing and saving
// hand on.
bool hasWorkingRaster(const SealDocument& doc, const QImage& raster);

// The design's sheet and placement.
SheetPlacement sheetPlacement(const SealDocument& doc);

// A page just as large as the seal, with the seal filling it.
SheetPlacement sealPage(int sealSizeMm);

// The page of the sheet for a printer, without margins, turned to landscape
// when it is wider than high: the sheet's own size, or a standard size
// (A4, Letter), by the name printers know, when it is that size within
// 0.05 mm.
QPageLayout sheetPageLayout(const SheetPlacement& sheet);

// Where the raster lies on a device of the given resolution, in its pixels
// from the paper's top-left corner.
QRectF sealRectOnSheet(const SheetPlacement& sheet, double dotsPerInchX, double dotsPerInchY);

// Paints the raster at its true size and place onto a page whose painting
// starts at the paper's top-left corner (a full-page printer). Pixels are
// repeated, never smoothed nor compressed with losses, so that the edges of
// the ink stay sharp.
void paintSheet(QPainter& painter, const SheetPlacement& sheet, const QImage& raster);

// True for a side from MinSheetSideCm to MaxSheetSideCm.
bool isSheetSide(double cm);

// Why the sheet cannot be printed or written (a side beyond the bounds, as
// a design file may hold); empty when it can.
QString sheetSizeProblem(const SheetPlacement& sheet);

// Writes the sheet as a one-page PDF file of the sheet's exact size,
// replacing the file only once the new one is complete. Returns an error
// text, empty on success.
QString writeSheetPdf(const QString& path, const SheetPlacement& sheet, const QImage& raster);

} // namespace tesmo
