/*
 * Checks the sheet and output options and the files that render writes with them.
 * applySheetSizeArgument, applyPlaceArgument and applyOutputArgument read sizes, places and the
 * picture format, and tests show refused text leaves the document as it was. Command-line runs
 * then write BMP, PNG, JPEG and PDF files. The tests read back their resolution, transparency and
 * page size, and use the testing_sheet helpers to rasterise PDF pages and find the seal.
 */
#include "cli/command_line.h"
#include "cli/sheet_arguments.h"
#include "qstring_printer.h"
#include "sheet/pdf_measure.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace tesmo;
using namespace tesmo::testing_sheet;

TEST(SheetArguments, SheetSizePullsThePlacementOntoTheSheet)
{
    SealDocument doc;
    // On an 8 cm wide sheet the placement is pulled onto it: X comes to 8, the new width, and Y
    // reads 10, within 29.7.
    EXPECT_EQ(applySheetSizeArgument(QStringLiteral("8x29.7"), doc), QString());
    EXPECT_EQ(doc.SheetWidthCm, 8.0);
    EXPECT_EQ(doc.SheetHeightCm, 29.7);
    EXPECT_EQ(doc.SealPosXCm, 8.0);
    EXPECT_EQ(doc.SealPosYCm, 10.0);
    // Sizes below 1 cm, over 500 cm or of the wrong form are refused, and each must keep the 8 cm
    // width.
    for (const char* bad : {"0.5x10", "10x0", "10", "10x10x10", "ax4", "", "501x10", "10x5e6", "1e9x1e9"}) {
        EXPECT_FALSE(applySheetSizeArgument(QString::fromLatin1(bad), doc).isEmpty()) << bad;
        EXPECT_EQ(doc.SheetWidthCm, 8.0) << bad;
    }
}

TEST(SheetArguments, PlaceMustLieOnTheSheet)
{
    SealDocument doc;
    // On the start-up sheet, 0,29.7 lies on its edge and is accepted. 21.1 across or 30 down is
    // off it.
    EXPECT_EQ(applyPlaceArgument(QStringLiteral("0,29.7"), doc), QString());
    EXPECT_EQ(doc.SealPosXCm, 0.0);
    EXPECT_EQ(doc.SealPosYCm, 29.7);
    for (const char* bad : {"-1,5", "21.1,5", "5,30", "5", "5;5", "x,1"}) {
        EXPECT_FALSE(applyPlaceArgument(QString::fromLatin1(bad), doc).isEmpty()) << bad;
        EXPECT_EQ(doc.SealPosXCm, 0.0) << bad;
    }
}

TEST(SheetArguments, OutputFormatFollowsTheExtensionAndTheOptions)
{
    struct Case {
        const char* path;
        bool transparent, sheet, curves;
        bool accepted;
        PictureFormat format;
    };
    // The extension picks the format whatever its letter case. --transparent fits only PNG,
    // --sheet only PDF, and --curves only SVG or PDF. An SVG is drawn as curves even without
    // --curves.
    const Case cases[] = {
        {"s.bmp", false, false, false, true, PictureFormat::Bmp16},
        {"s.JPG", false, false, false, true, PictureFormat::Jpeg},
        {"s.jpeg", false, false, false, true, PictureFormat::Jpeg},
        {"s.png", false, false, false, true, PictureFormat::Png},
        {"s.png", true, false, false, true, PictureFormat::TransparentPng},
        {"s.pdf", false, false, false, true, PictureFormat::Pdf},
        {"s.pdf", false, true, false, true, PictureFormat::Pdf},
        {"s.gif", false, false, false, false, {}},
        {"s", false, false, false, false, {}},
        {"s.bmp", true, false, false, false, {}},
        {"s.png", false, true, false, false, {}},
        {"s.svg", false, false, false, true, PictureFormat::SvgCurves},
        {"s.SVG", false, false, true, true, PictureFormat::SvgCurves},
        {"s.pdf", false, false, true, true, PictureFormat::PdfCurves},
        {"s.png", false, false, true, false, {}},
        {"s.pdf", false, true, true, false, {}},
        {"s.svg", true, false, false, false, {}},
        {"s.svg", false, true, false, false, {}},
    };
    for (const Case& c : cases) {
        // The format is preset and compared only for accepted cases, since a refusal need not set
        // it.
        PictureFormat format = PictureFormat::Bmp16;
        const QString error
            = applyOutputArgument(QString::fromLatin1(c.path), {c.transparent, c.sheet, c.curves}, format);
        EXPECT_EQ(error.isEmpty(), c.accepted) << c.path << " " << error.toStdString();
        if (c.accepted) {
            EXPECT_EQ(format, c.format) << c.path;
        }
    }
}

TEST(SheetCommandLine, WritesEachFormWithTheTrueSize)
{
    QTemporaryDir dir;
    const QString bmp = dir.filePath(QStringLiteral("seal.bmp"));
    ASSERT_EQ(runCommandLine({"render", "-o", bmp, "--size", "400"}), 0);
    QFile file(bmp);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // In the 54-byte BMP header, offset 28 holds bits per pixel and offset 38 the horizontal
    // pixels per metre. 400 pixels over 40 mm is 10 a millimetre, or 10000 a metre.
    const QByteArray header = file.read(54);
    EXPECT_EQ(qFromLittleEndian<quint16>(header.constData() + 28), 16);
    EXPECT_EQ(qFromLittleEndian<qint32>(header.constData() + 38), 10000); // 400 px / 40 mm

    const QString png = dir.filePath(QStringLiteral("seal.png"));
    ASSERT_EQ(runCommandLine({"render", "-o", png, "--size", "400", "--transparent"}), 0);
    const QImage transparent(png);
    EXPECT_EQ(transparent.dotsPerMeterX(), 10000);
    // With --transparent the corner outside the seal must have alpha 0.
    EXPECT_EQ(qAlpha(transparent.pixel(0, 0)), 0);

    const QString jpg = dir.filePath(QStringLiteral("seal.jpg"));
    ASSERT_EQ(runCommandLine({"render", "-o", jpg, "--size", "400"}), 0);
    EXPECT_EQ(QImage(jpg).size(), QSize(400, 400));
}

TEST(SheetCommandLine, SheetPdfPlacesTheSealWhereAsked)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    // A 10 by 8 cm sheet gives a 100 by 80 mm page, and a place of 4.5,3.5 cm puts the seal's
    // centre at 45,35 mm.
    ASSERT_EQ(runCommandLine({"render", "-o", pdf, "--sheet", "--sheet-size", "10x8", "--place", "4.5,3.5"}),
              0);
    const QImage page = rasterisePdf(pdf);
    EXPECT_NEAR(page.width(), 100 * PixelsPerMm, 0.5 * PixelsPerMm);
    EXPECT_NEAR(page.height(), 80 * PixelsPerMm, 0.5 * PixelsPerMm);
    expectSealAt(page, 45.0, 35.0);
}

TEST(SheetCommandLine, PdfPagesHaveTheExactSizeAskedAndNameTheirCreator)
{
    // Sizes within 0.02 mm (pdfinfo gives six digits): no snapping to A5
    // or A4 (148 x 210 and 210 x 297 mm), no rounding to whole points.
    struct Case {
        QStringList options;
        QSizeF pageMm;
    };
    // 14.7x21 must stay 147 mm and not snap to A5's 148. 21x29.6 must stay short of A4. Without
    // --sheet the page is the seal's own size, 40 mm by default or 33 with --seal-size 33.
    const Case cases[] = {
        {{"--sheet", "--sheet-size", "14.7x21"}, QSizeF(147, 210)},
        {{"--sheet", "--sheet-size", "21x29.6"}, QSizeF(210, 296)},
        {{"--sheet", "--sheet-size", "29.7x21"}, QSizeF(297, 210)},
        {{"--sheet", "--sheet-size", "500x500", "--place", "250,250"}, QSizeF(5000, 5000)},
        {{}, QSizeF(40, 40)}, // the seal's own page
        {{"--seal-size", "33"}, QSizeF(33, 33)},
    };
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    for (const Case& c : cases) {
        const std::string name = c.options.join(' ').toStdString();
        ASSERT_EQ(runCommandLine(QStringList{"render", "--size", "250", "-o", pdf} + c.options), 0) << name;
        const QString info = pdfInfo(pdf);
        const QSizeF page = pdfPageSizeMm(info);
        EXPECT_NEAR(page.width(), c.pageMm.width(), 0.02) << name;
        EXPECT_NEAR(page.height(), c.pageMm.height(), 0.02) << name;
        // Each PDF must name the program as its Creator.
        EXPECT_EQ(pdfInfoValue(info, QStringLiteral("Creator")), QStringLiteral("Tesmo 0.81")) << name;
    }
}

TEST(SheetCommandLine, TheSealsOwnPageShowsAllOfIt)
{
    // The outer ring of the start-up seal is 38 mm across on a 40 mm page:
    // 1 mm of white on every side, none of it cut.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("seal.pdf"));
    ASSERT_EQ(runCommandLine({"render", "--size", "1000", "-o", pdf}), 0);
    const QImage page = rasterisePdf(pdf);
    EXPECT_NEAR(page.width(), 40 * PixelsPerMm, 1);
    EXPECT_NEAR(page.height(), 40 * PixelsPerMm, 1);
    // The seal's own page puts the seal at its centre, 20 mm in each way.
    expectSealAt(page, 20.0, 20.0);
}

TEST(SheetCommandLine, RefusesSheetOptionsThatDoNotFit)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("x.pdf"));
    // Each run must fail: --transparent on BMP, --sheet on PNG, --place without --sheet, a place
    // off the sheet, or a sheet size of zero, far too large or over 500 cm. The check after them
    // shows no PDF was written.
    const QList<QStringList> bad{
        {"render", "-o", dir.filePath("x.bmp"), "--transparent"},
        {"render", "-o", dir.filePath("x.png"), "--sheet"},
        {"render", "-o", pdf, "--place", "5,5"},             // without --sheet
        {"render", "-o", pdf, "--sheet", "--place", "30,5"}, // off the sheet
        {"render", "-o", pdf, "--sheet", "--sheet-size", "0x5"},
        {"render", "-o", pdf, "--sheet", "--sheet-size", "1e9x1e9"}, // no viewer takes such a page
        {"render", "-o", pdf, "--sheet", "--sheet-size", "21x500.1"},
    };
    for (const QStringList& arguments : bad)
        EXPECT_NE(runCommandLine(arguments), 0) << arguments.join(' ').toStdString();
    EXPECT_FALSE(QFile::exists(pdf));
}
