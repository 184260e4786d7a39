// "Распечатать" through the printing code, the print dialog answered by
// choosing a PDF file, as a user without a printer would.

#include "pages/raster/print_dialog.h"
#include "sheet/pdf_measure.h"
#include "sheet_context.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tesmo;
using namespace tesmo::testing_sheet;

namespace {

// Fixture whose responder counts the print dialogs and records the page layout, the proposed file
// name and the full-page flag set up by the print code. It then sends the output to a PDF at
// pdfPath and returns `answer` and `mirror`.
class PrintTest : public SheetWidgetTest {
protected:
    void SetUp() override
    {
        previousResponder_ = setPrintDialogResponder([this](QPrinter& printer) {
            ++dialogs;
            pageInDialog = printer.pageLayout();
            fileInDialog = printer.outputFileName();
            fullPageInDialog = printer.fullPage();
            // PDF output lets the tests rasterise the printed page with no printer present.
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdfPath);
            return PrintAnswer{answer, mirror};
        });
    }
    void TearDown() override { setPrintDialogResponder(previousResponder_); }

    QTemporaryDir dir;
    // Initialised from `dir`, which is declared just above and so constructed first. Reordering
    // these two members would call filePath on an unconstructed object.
    QString pdfPath = dir.filePath(QStringLiteral("printed.pdf"));
    bool answer = true;
    bool mirror = false;
    int dialogs = 0;
    QPageLayout pageInDialog;
    bool fullPageInDialog = false;
    QString fileInDialog;

private:
    PrintDialogResponder previousResponder_;
};

} // namespace

TEST_F(PrintTest, RefusedBeforeTheFirstCreation)
{
    printSeal(nullptr, context.doc, defaultSealRaster(250), QString());
    EXPECT_EQ(messages, QStringList{QStringLiteral("Создайте печать!")});
    EXPECT_EQ(dialogs, 0);
}

TEST_F(PrintTest, RefusedWithoutARaster)
{
    context.doc.RasterCreated = true;
    // Even with RasterCreated set, a null raster gets the same refusal, and no dialog opens.
    printSeal(nullptr, context.doc, QImage(), QString());
    EXPECT_EQ(messages, QStringList{QStringLiteral("Создайте печать!")});
    EXPECT_EQ(dialogs, 0);
}

TEST_F(PrintTest, ASheetBeyondFiveMetresFromADesignFileIsNotPrinted)
{
    context.doc.RasterCreated = true;
    // 1e9 cm is far beyond five metres, so printing is refused before any dialog opens, with one
    // message beginning "Печать невозможна: лист".
    context.doc.SheetWidthCm = 1e9;
    printSeal(nullptr, context.doc, defaultSealRaster(250), QString());
    EXPECT_EQ(dialogs, 0);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Печать невозможна: лист")))
        << messages[0].toStdString();
}

TEST_F(PrintTest, DialogOffersTheSheetAsAFullPage)
{
    context.doc.RasterCreated = true;
    // A 29.7 by 21 cm sheet is wider than tall, so the dialog gets A4 in landscape.
    context.doc.SheetWidthCm = 29.7;
    context.doc.SheetHeightCm = 21.0;
    answer = false; // cancelled: nothing printed
    printSeal(nullptr, context.doc, defaultSealRaster(250), QString());
    ASSERT_EQ(dialogs, 1);
    EXPECT_TRUE(fullPageInDialog);
    EXPECT_EQ(pageInDialog.orientation(), QPageLayout::Landscape);
    EXPECT_EQ(pageInDialog.pageSize().id(), QPageSize::A4);
    // The responder returned false, so no PDF is written.
    EXPECT_FALSE(QFile::exists(pdfPath));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(PrintTest, PrintedSheetShowsTheSealAtTrueSizeAndPlace)
{
    context.doc.RasterCreated = true;
    printSeal(nullptr, context.doc, defaultSealRaster(1000), QString());
    EXPECT_TRUE(messages.isEmpty()) << messages.join(' ').toStdString();
    const QImage page = rasterisePdf(pdfPath);
    // An A4 sheet: 210 x 297 mm.
    EXPECT_NEAR(page.width(), 210 * PixelsPerMm, 0.5 * PixelsPerMm);
    EXPECT_NEAR(page.height(), 297 * PixelsPerMm, 0.5 * PixelsPerMm);
    // 105 mm is half of the A4 width of 210 mm.
    expectSealAt(page, 105.0, 100.0);
}

TEST_F(PrintTest, PrintingToAFileProposesAPdfNamedAfterTheDesign)
{
    context.doc.RasterCreated = true;
    answer = false;
    // The proposed PDF keeps the design's folder and name, with .t80 replaced by .pdf.
    printSeal(nullptr, context.doc, defaultSealRaster(250), QStringLiteral("/дом/печати/ромашка.t80"));
    EXPECT_EQ(fileInDialog, QStringLiteral("/дом/печати/ромашка.pdf"));

    // With no design path the old name must not carry over; the dialog keeps its own default.
    printSeal(nullptr, context.doc, defaultSealRaster(250), QString()); // a new design: the dialog's own
    EXPECT_FALSE(fileInDialog.contains(QStringLiteral("ромашка"))) << fileInDialog.toStdString();
    EXPECT_EQ(dialogs, 2);
}

TEST_F(PrintTest, TheMirrorBoxPrintsTheSealFlippedLeftToRight)
{
    // A block of ink 4 to 12 mm from the left edge of a 40 mm seal, whose
    // centre lies 105 mm from the sheet's left edge.
    context.doc.RasterCreated = true;
    // 1000 pixels over a 40 mm seal give 25 px per mm, so columns 100 to 300 are 4 to 12 mm. The
    // seal's left edge is at 105 - 20 = 85 mm, giving 89 to 97 mm. Mirrored, the block lies 28 to
    // 36 mm from the seal's left edge, giving 113 to 121 mm.
    QImage raster(1000, 1000, QImage::Format_RGB32);
    raster.fill(Qt::white);
    QPainter(&raster).fillRect(100, 400, 200, 200, Qt::black);
    const struct {
        bool mirror;
        double leftMm, rightMm;
    } cases[] = {{false, 89, 97}, {true, 113, 121}};
    for (const auto& c : cases) {
        mirror = c.mirror;
        printSeal(nullptr, context.doc, raster, QString());
        const QRect ink = inkBox(rasterisePdf(pdfPath));
        // QRect::right() is inclusive, so one is added to get the edge after the last inked
        // column.
        EXPECT_NEAR(ink.left(), c.leftMm * PixelsPerMm, PixelsPerMm / 2) << c.mirror;
        EXPECT_NEAR(ink.right() + 1, c.rightMm * PixelsPerMm, PixelsPerMm / 2) << c.mirror;
    }
    EXPECT_TRUE(messages.isEmpty());
}
