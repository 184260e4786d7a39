/*
 * Tests for putting the seal's raster on a printed sheet. sealRectOnSheet turns a SheetPlacement
 * into a device rectangle, sheetPageLayout turns it into a page, and paintSheet paints the raster.
 * writeSheetPdf writes the PDF, which rasterisePdf, inkBox and expectSealAt then measure at ten
 * pixels a millimetre. A SheetPlacement reads: sheet width and height in centimetres, the seal's
 * centre in centimetres from the sheet's top left, then the seal's side in millimetres.
 */
#include "pdf_measure.h"
#include "qstring_printer.h"
#include "sheet/sheet_layout.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tesmo;
using namespace tesmo::testing_sheet;

TEST(SheetLayout, SealRectCentredOnThePlacementAtTrueSize)
{
    // 254 dpi is 100 pixels a centimetre: a 40 mm seal is 400 pixels wide,
    // its centre at (1050, 1000).
    const SheetPlacement sheet{21.0, 29.7, 10.5, 10.0, 40.0};
    // 850 = 1050 - 200 and 800 = 1000 - 200: half the 400-pixel side is taken off each coordinate
    // of the centre.
    EXPECT_EQ(sealRectOnSheet(sheet, 254, 254), QRectF(850, 800, 400, 400));
    // 600 by 300 dpi: 944.9 by 472.4 pixels, centred at (2480.3, 1181.1).
    const QRectF rect = sealRectOnSheet(sheet, 600, 300);
    // Each axis uses its own resolution, and the 1e-9 tolerance shows the rectangle is not rounded
    // to whole pixels.
    EXPECT_NEAR(rect.width(), 40 / 25.4 * 600, 1e-9);
    EXPECT_NEAR(rect.height(), 40 / 25.4 * 300, 1e-9);
    EXPECT_NEAR(rect.center().x(), 10.5 / 2.54 * 600, 1e-9);
    EXPECT_NEAR(rect.center().y(), 10.0 / 2.54 * 300, 1e-9);
}

TEST(SheetLayout, PageIsTheSheetWithoutMarginsTurnedWhenWide)
{
    struct Case {
        SheetPlacement sheet;
        QSizeF fullSizeMm;
        QPageLayout::Orientation orientation;
        QPageSize::PageSizeId id;
    };
    // A5's 148 x 210 matches exactly, and 21.004 x 29.696 lies within 0.05 mm of A4, so its full
    // rectangle comes out as A4's own 210 x 297.
    const Case cases[] = {
        {{21.0, 29.7, 0, 0, 40}, QSizeF(210, 297), QPageLayout::Portrait, QPageSize::A4},
        {{29.7, 21.0, 0, 0, 40}, QSizeF(297, 210), QPageLayout::Landscape, QPageSize::A4},
        {{12.5, 8.0, 0, 0, 40}, QSizeF(125, 80), QPageLayout::Landscape, QPageSize::Custom},
        // Near a standard size, but not within 0.05 mm: the sheet as asked.
        {{14.7, 21.0, 0, 0, 40}, QSizeF(147, 210), QPageLayout::Portrait, QPageSize::Custom},
        {{21.0, 29.6, 0, 0, 40}, QSizeF(210, 296), QPageLayout::Portrait, QPageSize::Custom},
        {{14.8, 21.0, 0, 0, 40}, QSizeF(148, 210), QPageLayout::Portrait, QPageSize::A5},
        {{21.004, 29.696, 0, 0, 40}, QSizeF(210, 297), QPageLayout::Portrait, QPageSize::A4},
    };
    for (const Case& c : cases) {
        const QPageLayout page = sheetPageLayout(c.sheet);
        EXPECT_EQ(page.orientation(), c.orientation);
        EXPECT_EQ(page.pageSize().id(), c.id);
        EXPECT_EQ(page.margins(), QMarginsF());
        const QRectF full = page.fullRect(QPageLayout::Millimeter);
        EXPECT_NEAR(full.width(), c.fullSizeMm.width(), 0.01);
        EXPECT_NEAR(full.height(), c.fullSizeMm.height(), 0.01);
    }
}

TEST(SheetLayout, PaintingRepeatsPixelsWithoutGreyEdges)
{
    // A raster of 4 pixels over 2 mm painted at 127 dpi, 5 pixels a
    // millimetre: each raster pixel covers 2.5 device pixels, whose shared
    // edges smoothing would grey.
    QImage raster(4, 4, QImage::Format_RGB32);
    raster.fill(Qt::white);
    raster.setPixel(1, 1, qRgb(0, 0, 200));
    QImage device(200, 200, QImage::Format_RGB32);
    device.fill(Qt::white);
    // Five dots a millimetre (5 × 25.4 = 127 dpi): the 4 cm sheet spans the whole 200-pixel
    // device, and the 2 mm seal spans 10 pixels round (100, 100).
    const int dotsPerMetre = 5000; // 127 dpi
    device.setDotsPerMeterX(dotsPerMetre);
    device.setDotsPerMeterY(dotsPerMetre);
    QPainter painter(&device);
    paintSheet(painter, SheetPlacement{4.0, 4.0, 2.0, 2.0, 2.0}, raster);
    painter.end();
    for (int y = 0; y < device.height(); ++y)
        for (int x = 0; x < device.width(); ++x) {
            const QRgb pixel = device.pixel(x, y);
            // Any blend of white and the blue would mean the 2.5-pixel boundaries were smoothed.
            ASSERT_TRUE(pixel == qRgb(255, 255, 255) || pixel == qRgb(0, 0, 200)) << x << "," << y;
        }
}

TEST(SheetLayout, PdfSheetShowsTheSealAtTrueSizeAndPlace)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
    const SealDocument doc;
    ASSERT_EQ(writeSheetPdf(path, sheetPlacement(doc), defaultSealRaster(1000)), QString());
    expectSealAt(rasterisePdf(path), 105.0, 100.0);
}

TEST(SheetLayout, LandscapeSheetPlacesFromItsOwnTopLeftCorner)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
    ASSERT_EQ(writeSheetPdf(path, SheetPlacement{29.7, 21.0, 25.0, 1.0, 40.0}, defaultSealRaster(500)),
              QString());
    const QImage page = rasterisePdf(path);
    EXPECT_GT(page.width(), page.height());
    // The seal hangs over the top edge: only its lower part is on the paper.
    const QRect ink = inkBox(page);
    // The centre is 10 mm down with an outer radius of 19 mm, so the ring begins 9 mm above the
    // paper.
    EXPECT_EQ(ink.top(), 0);
    const double tolerancePx = 0.5 * PixelsPerMm;
    EXPECT_NEAR((ink.left() + ink.right() + 1) / 2.0, 250 * PixelsPerMm, tolerancePx);
    // The bottom is 10 + 19 = 29 mm, or 290 pixels; the 250 mm centre counts from the landscape
    // page's own left edge.
    EXPECT_NEAR(ink.bottom() + 1, (10 + 19) * PixelsPerMm, tolerancePx);
}

TEST(SheetLayout, ASheetBeyondTheBoundsOfADesignFileIsNeitherWrittenNorPrinted)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
    for (const SheetPlacement& sheet :
         {SheetPlacement{500.5, 29.7, 1, 1, 40}, SheetPlacement{21, 1e9, 1, 1, 40},
          SheetPlacement{21, 0.5, 1, 1, 40}}) {
        EXPECT_FALSE(sheetSizeProblem(sheet).isEmpty()) << sheet.WidthCm << "x" << sheet.HeightCm;
        EXPECT_FALSE(writeSheetPdf(path, sheet, defaultSealRaster(250)).isEmpty());
    }
    EXPECT_FALSE(QFile::exists(path));
    // 500 by 1 cm is accepted, so the refused 500.5 and 0.5 lie just past those edges.
    EXPECT_EQ(sheetSizeProblem(SheetPlacement{500, 1, 1, 1, 40}), QString());
}
