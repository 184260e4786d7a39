#include "cli/command_line.h"
#include "cli/sheet_command.h"
#include "dies/die_layout.h"
#include "document/seal_document.h"
#include "files/parameter_file.h"
#include "render/renderer.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tesmo;

namespace {

// 40 mm dies on A4 (210 x 297 mm) with 3 mm gaps, inside the sheet's 5 mm
// margin (200 x 287 mm left):
//   across: 4 dies take 4 x 40 + 3 x 3 = 169 mm; 5 would take 212 mm > 200;
//   down: a row is a die and its 3 mm name band, 43 mm; 6 rows take
//   6 x 43 + 5 x 3 = 273 mm; 7 would take 319 mm > 287.
// So 24 dies a page, the 25th on the next.
constexpr int DiesAcross = 4;
constexpr int DiesDown = 6;
constexpr int DiesOnA4 = DiesAcross * DiesDown;
constexpr double DieMm = 40;
constexpr double GapMm = 3;

// The start-up design saved at 1000 pixels: its file and its raster.
struct SavedDesign {
    QString path;
    QImage raster;
};

SavedDesign saveStartUpDesign(const QTemporaryDir& dir)
{
    SealDocument doc;
    doc.RasterResolutionPx = 1000;
    SavedDesign design{dir.filePath(QStringLiteral("seal.t80")), QImage(1000, 1000, QImage::Format_RGB32)};
    QString error;
    EXPECT_TRUE(saveParameterFile(design.path, doc, &error)) << error.toStdString();
    EXPECT_EQ(preview(doc, design.raster, {.create = true}).result, RenderResult::Drawn);
    return design;
}

// The box of the pixels that are not white, in pixels.
QRectF inkBoxPx(const QImage& picture, int darkerThan)
{
    QRect box;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qGray(picture.pixel(x, y)) < darkerThan)
                box |= QRect(x, y, 1, 1);
    return QRectF(box);
}

struct SheetRun {
    int status = -1;
    QString err;
};

SheetRun runSheetVerb(const QStringList& arguments)
{
    ::testing::internal::CaptureStderr();
    SheetRun run;
    run.status = runCommandLine(QStringList{"sheet"} + arguments);
    run.err = QString::fromLocal8Bit(::testing::internal::GetCapturedStderr());
    return run;
}

int pdfPages(const QString& pdf)
{
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(pdfinfo.waitForFinished(60000) && pdfinfo.exitCode() == 0);
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("^Pages:\\s*(\\d+)"),
                                                             QRegularExpression::MultilineOption)
                                              .match(QString::fromUtf8(pdfinfo.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

} // namespace

TEST(DieLayout, RowsAndPagesOfFortyMillimetreDies)
{
    const std::vector<DiePlace> places
        = layDies(std::vector<double>(DiesOnA4 + 1, DieMm), QSizeF(210, 297), GapMm);
    ASSERT_EQ(places.size(), size_t(DiesOnA4 + 1));
    for (int i = 0; i < DiesOnA4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(places[size_t(i)].page, 0);
        EXPECT_DOUBLE_EQ(places[size_t(i)].topLeft.x(), 5 + (i % DiesAcross) * (DieMm + GapMm));
        EXPECT_DOUBLE_EQ(places[size_t(i)].topLeft.y(), 5 + (i / DiesAcross) * (DieMm + 3 + GapMm));
    }
    EXPECT_EQ(places.back().page, 1);
    EXPECT_EQ(places.back().topLeft, QPointF(5, 5));

    // A die that no page holds lays out nothing; on A3 the same die fits.
    EXPECT_TRUE(layDies({DieMm, 250}, QSizeF(210, 297), GapMm).empty());
    EXPECT_EQ(layDies({DieMm, 250}, QSizeF(297, 420), GapMm).size(), 2u);
}

TEST(DieLayout, PaperArgument)
{
    const std::pair<const char*, QSizeF> good[] = {
        {"A4", {210, 297}}, {"a3", {297, 420}}, {"100x150", {100, 150}}, {"99,5x200", {99.5, 200}}};
    for (const auto& [text, size] : good) {
        QSizeF paper;
        EXPECT_EQ(readPaperArgument(QString::fromUtf8(text), paper), QString()) << text;
        EXPECT_EQ(paper, size) << text;
    }
    for (const char* text : {"A5", "10x20", "100", "100x0", "x"}) {
        QSizeF paper;
        EXPECT_FALSE(readPaperArgument(QString::fromUtf8(text), paper).isEmpty()) << text;
    }
}

// A full A4 sheet of the start-up design drawn back by Qt's SVG renderer:
// every die where the layout puts it, at true size within 0.05 mm (its ink
// as wide and as high as the raster's ink, 0.04 mm a pixel).
TEST(DieSheet, EveryDieAtTrueSize)
{
    QTemporaryDir dir;
    const SavedDesign design = saveStartUpDesign(dir);
    const double mmPerRasterPx = DieMm / design.raster.width();
    const QRectF rasterInk = inkBoxPx(design.raster, 255);
    const QRectF expectedMm(rasterInk.x() * mmPerRasterPx, rasterInk.y() * mmPerRasterPx,
                            rasterInk.width() * mmPerRasterPx, rasterInk.height() * mmPerRasterPx);

    const QString sheet = dir.filePath(QStringLiteral("sheet.svg"));
    const SheetRun run = runSheetVerb(QStringList(DiesOnA4, design.path) + QStringList{"-o", sheet});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();

    QSvgRenderer renderer(sheet);
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.viewBoxF(), QRectF(0, 0, 21000, 29700)); // hundredths of a millimetre
    // Each die drawn alone at 50 pixels to the millimetre (0.02 mm a pixel).
    constexpr double PxPerMm = 50;
    for (int i = 0; i < DiesOnA4; ++i) {
        SCOPED_TRACE(i);
        const QPointF topLeftMm(5 + (i % DiesAcross) * (DieMm + GapMm), 5 + (i / DiesAcross) * (DieMm + 3 + GapMm));
        QImage picture(int(DieMm * PxPerMm), int(DieMm * PxPerMm), QImage::Format_RGB32);
        picture.fill(Qt::white);
        renderer.setViewBox(QRectF(topLeftMm * 100, QSizeF(DieMm, DieMm) * 100));
        QPainter painter(&picture);
        renderer.render(&painter);
        painter.end();
        const QRectF ink = inkBoxPx(picture, 128);
        EXPECT_NEAR(ink.left() / PxPerMm, expectedMm.left(), 0.05);
        EXPECT_NEAR(ink.top() / PxPerMm, expectedMm.top(), 0.05);
        EXPECT_NEAR(ink.width() / PxPerMm, expectedMm.width(), 0.05);
        EXPECT_NEAR(ink.height() / PxPerMm, expectedMm.height(), 0.05);
    }
}

// One die more than a page holds: the PDF takes two pages, the SVG (one
// page) is refused and nothing is written.
TEST(DieSheet, MoreThanAPage)
{
    QTemporaryDir dir;
    const SavedDesign design = saveStartUpDesign(dir);
    const QStringList designs(DiesOnA4 + 1, design.path);

    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    const SheetRun pdfRun = runSheetVerb(designs + QStringList{"--cut", "-o", pdf});
    ASSERT_EQ(pdfRun.status, 0) << pdfRun.err.toStdString();
    EXPECT_EQ(pdfPages(pdf), 2);

    const QString svg = dir.filePath(QStringLiteral("sheet.svg"));
    const SheetRun svgRun = runSheetVerb(designs + QStringList{"-o", svg});
    EXPECT_EQ(svgRun.status, 2);
    EXPECT_TRUE(svgRun.err.contains(QStringLiteral("(%1 из %2)").arg(DiesOnA4).arg(DiesOnA4 + 1)))
        << svgRun.err.toStdString();
    EXPECT_FALSE(QFile::exists(svg));

    const SheetRun tooLarge = runSheetVerb({design.path, "--paper", "50x50", "-o", dir.filePath(QStringLiteral("small.pdf"))});
    EXPECT_EQ(tooLarge.status, 2);
    EXPECT_TRUE(tooLarge.err.contains(QStringLiteral("не помещается на листе"))) << tooLarge.err.toStdString();
}
