#pragma once

#include "document/seal_document.h"

#include <QImage>
#include <QPageLayout>
#include <QRectF>
#include <QString>

class QPainter;

namespace tesmo {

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

// The page of the sheet, without margins, turned to landscape when it is
// wider than high; close to a standard size (A4, Letter) it takes that
// size's name, which printers know.
QPageLayout sheetPageLayout(const SheetPlacement& sheet);

// Where the raster lies on a device of the given resolution, in its pixels
// from the paper's top-left corner.
QRectF sealRectOnSheet(const SheetPlacement& sheet, double dotsPerInchX, double dotsPerInchY);

// Paints the raster at its true size and place onto a page whose painting
// starts at the paper's top-left corner (a full-page printer, a PDF page
// without margins). Pixels are repeated, never smoothed nor compressed with
// losses, so that the edges of the ink stay sharp.
void paintSheet(QPainter& painter, const SheetPlacement& sheet, const QImage& raster);

// Writes the sheet as a one-page PDF file, replacing the file only once the
// new one is complete. Returns an error text, empty on success.
QString writeSheetPdf(const QString& path, const SheetPlacement& sheet, const QImage& raster);

} // namespace tesmo
