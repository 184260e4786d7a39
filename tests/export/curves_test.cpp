// The seal traced into curves: the outlines, their SVG and PDF files, drawn
// back by Qt's SVG renderer and poppler.

#include "canvas/progress.h"
#include "export/curves_files.h"
#include "export/curves_measure.h"
#include "export/ink_tracing.h"
#include "export/picture_export.h"
#include "sheet/pdf_measure.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

using namespace tesmo;
using namespace tesmo::testing_curves;

namespace {

constexpr QRgb Navy = 0xFF000080;
constexpr QRgb Red = 0xFFC80028;

QImage whiteRaster(int side)
{
    QImage raster(side, side, QImage::Format_RGB32);
    raster.fill(Qt::white);
    return raster;
}

// Two colours of ink: a navy ring with a hole and a red block, with a lone
// navy speck beside it.
QImage twoColourRaster()
{
    QImage raster = whiteRaster(200);
    QPainter painter(&raster);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(Navy));
    painter.drawEllipse(QPoint(70, 70), 50, 50);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPoint(70, 70), 25, 25);
    painter.fillRect(120, 130, 60, 40, QColor(Red));
    painter.end();
    raster.setPixel(190, 20, Navy);
    return raster;
}

QString savedCurves(const QTemporaryDir& dir, const QImage& raster, int sealMm, PictureFormat format,
                    const char* name)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    EXPECT_EQ(savePicture(raster, sealMm, format, path), QString());
    return path;
}

// The width and height attributes of the SVG's root, as written.
std::pair<QString, QString> svgSize(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    while (xml.readNextStartElement())
        if (xml.name() == QLatin1String("svg"))
            return {xml.attributes().value("width").toString(), xml.attributes().value("height").toString()};
    ADD_FAILURE() << "no svg element in " << path.toStdString();
    return {};
}

// All shapes of a colour as one path, to ask what it covers.
QPainterPath allShapes(const InkOutline& outline)
{
    QPainterPath all;
    all.setFillRule(Qt::OddEvenFill);
    for (const QPainterPath& shape : outline.shapes)
        all.addPath(shape);
    return all;
}

class RecordedProgress : public ProgressSink {
public:
    void showProgress(const QString& text) override { texts << text; }
    QStringList texts;
};

} // namespace

TEST(InkTracing, OneColourRastersGiveNoneOrAFullOutline)
{
    const std::optional<std::vector<InkOutline>> white = traceInk(whiteRaster(300), {}, nullptr);
    ASSERT_TRUE(white);
    EXPECT_TRUE(white->empty());

    QImage ink = whiteRaster(300);
    ink.fill(Navy);
    const std::optional<std::vector<InkOutline>> full = traceInk(ink, {}, nullptr);
    ASSERT_TRUE(full);
    ASSERT_EQ(full->size(), 1u);
    EXPECT_EQ(full->front().colour, Navy);
    ASSERT_EQ(full->front().shapes.size(), 1u);
    EXPECT_EQ(full->front().shapes.front().boundingRect(), QRectF(0, 0, 300, 300));

    // Written and drawn back: a white page, a page of ink.
    QTemporaryDir dir;
    const QImage drawnWhite = drawSvgBack(
        savedCurves(dir, whiteRaster(300), 40, PictureFormat::SvgCurves, "white.svg"), {300, 300});
    EXPECT_EQ(matchCurves(whiteRaster(300), drawnWhite).differing, 0);
    const QImage drawnInk
        = drawPdfBack(savedCurves(dir, ink, 40, PictureFormat::PdfCurves, "ink.pdf"), {300, 300});
    EXPECT_EQ(matchCurves(ink, drawnInk).differing, 0);
}

TEST(InkTracing, EachColourIsOneOutlineInRasterCoordinates)
{
    const QImage raster = twoColourRaster();
    const std::optional<std::vector<InkOutline>> outlines = traceInk(raster, {}, nullptr);
    ASSERT_TRUE(outlines);
    ASSERT_EQ(outlines->size(), 2u);
    // Navy appears first, row by row: the ring with its hole, and the speck.
    EXPECT_EQ((*outlines)[0].colour, Navy);
    EXPECT_EQ((*outlines)[1].colour, Red);
    EXPECT_EQ((*outlines)[0].shapes.size(), 2u);
    const QPainterPath navy = allShapes((*outlines)[0]);
    EXPECT_TRUE(navy.contains(QPointF(70.5, 30.5)));  // the ring
    EXPECT_FALSE(navy.contains(QPointF(70.5, 70.5))); // its hole
    EXPECT_TRUE(navy.contains(QPointF(190.5, 20.5))); // the speck
    // The block's straight sides keep their corners.
    ASSERT_EQ((*outlines)[1].shapes.size(), 1u);
    EXPECT_EQ((*outlines)[1].shapes.front().boundingRect(), QRectF(120, 130, 60, 40));
}

TEST(InkTracing, ShowsItsProgressAndClearsIt)
{
    RecordedProgress progress;
    ASSERT_TRUE(traceInk(twoColourRaster(), {}, &progress));
    ASSERT_GE(progress.texts.size(), 3);
    EXPECT_EQ(progress.texts.front(), QStringLiteral("Кривые: 0%"));
    EXPECT_EQ(progress.texts[progress.texts.size() - 2], QStringLiteral("Кривые: 100%"));
    EXPECT_EQ(progress.texts.back(), QString());
}

TEST(CurvesFiles, DrawnBackTheyShowEachColourWhereTheRasterHasIt)
{
    QTemporaryDir dir;
    const QImage raster = twoColourRaster();
    const QImage svg
        = drawSvgBack(savedCurves(dir, raster, 40, PictureFormat::SvgCurves, "seal.svg"), raster.size());
    const QImage pdf
        = drawPdfBack(savedCurves(dir, raster, 40, PictureFormat::PdfCurves, "seal.pdf"), raster.size());
    for (const QImage& drawn : {svg, pdf}) {
        const CurvesMatch match = matchCurves(raster, drawn);
        EXPECT_EQ(match.awayFromEdges, 0);
        EXPECT_LT(match.differingShareOfInk(), 0.05);
        EXPECT_EQ(drawn.pixel(150, 150), Red);
        EXPECT_EQ(drawn.pixel(70, 30), Navy);
    }
}

TEST(CurvesFiles, PdfHoldsPathsOnlyAndNamesItsCreator)
{
    QTemporaryDir dir;
    const QString pdf = savedCurves(dir, twoColourRaster(), 40, PictureFormat::PdfCurves, "seal.pdf");
    EXPECT_EQ(popplerListing(QStringLiteral("pdfimages"), pdf), QStringList());
    EXPECT_EQ(popplerListing(QStringLiteral("pdffonts"), pdf), QStringList());
    EXPECT_TRUE(testing_sheet::pdfInfoValue(testing_sheet::pdfInfo(pdf), QStringLiteral("Creator"))
                    .startsWith(QStringLiteral("Tesmo ")));
}

TEST(CurvesFiles, TheSvgAndThePdfPageHaveTheSealsSize)
{
    QTemporaryDir dir;
    struct Case {
        int sealMm;
        int side;
    };
    const Case cases[] = {{10, 250}, {25, 1000}, {40, 333}, {77, 500}, {133, 2800}, {200, 251}};
    for (const Case& c : cases) {
        QImage raster = whiteRaster(c.side);
        raster.setPixel(c.side / 2, c.side / 2, Navy);
        const QString name = QStringLiteral("seal%1").arg(c.sealMm);
        const auto [width, height] = svgSize(
            savedCurves(dir, raster, c.sealMm, PictureFormat::SvgCurves, qPrintable(name + ".svg")));
        ASSERT_TRUE(width.endsWith(QStringLiteral("mm"))) << width.toStdString();
        ASSERT_TRUE(height.endsWith(QStringLiteral("mm"))) << height.toStdString();
        EXPECT_NEAR(width.chopped(2).toDouble(), c.sealMm, 0.05) << c.sealMm;
        EXPECT_NEAR(height.chopped(2).toDouble(), c.sealMm, 0.05) << c.sealMm;
        const QSizeF page = testing_sheet::pdfPageSizeMm(testing_sheet::pdfInfo(
            savedCurves(dir, raster, c.sealMm, PictureFormat::PdfCurves, qPrintable(name + ".pdf"))));
        EXPECT_NEAR(page.width(), c.sealMm, 0.05) << c.sealMm;
        EXPECT_NEAR(page.height(), c.sealMm, 0.05) << c.sealMm;
    }
}

TEST(CurvesFiles, SvgExtensionMeansCurves)
{
    EXPECT_EQ(pictureFormatOfSuffix(QStringLiteral("SVG")), PictureFormat::SvgCurves);
    EXPECT_EQ(pictureFormatOfSuffix(QStringLiteral("pdf")), PictureFormat::Pdf);
    EXPECT_EQ(suffixOfFormat(PictureFormat::PdfCurves), QStringLiteral("pdf"));
    // A name without an extension gets the chosen form's; a PDF name keeps the curves chosen.
    const SaveTarget svg = saveTarget(QStringLiteral("seal"), PictureFormat::SvgCurves);
    EXPECT_EQ(svg.path, QStringLiteral("seal.svg"));
    EXPECT_EQ(saveTarget(QStringLiteral("seal.pdf"), PictureFormat::PdfCurves).format,
              PictureFormat::PdfCurves);
    EXPECT_EQ(saveTarget(QStringLiteral("seal.svg"), PictureFormat::Png).format, PictureFormat::SvgCurves);
}

TEST(CurvesFiles, AShapeOfManyHolesIsCutIntoPiecesThatSvgReadersDrawWhole)
{
    // A plate of ink with 6,400 small holes: one shape of some 100,000
    // elements, which Qt's SVG reader would cut short.
    QImage raster = whiteRaster(400);
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 400; ++x)
            if (x % 5 > 1 || y % 5 > 1)
                raster.setPixel(x, y, Navy);
    const std::optional<std::vector<InkOutline>> outlines = traceInk(raster, {}, nullptr);
    ASSERT_TRUE(outlines);
    ASSERT_EQ(outlines->size(), 1u);
    qint64 elements = 0;
    for (const QPainterPath& shape : outlines->front().shapes) {
        EXPECT_LE(shape.elementCount(), 30000);
        elements += shape.elementCount();
    }
    EXPECT_GT(elements, 30000);

    QTemporaryDir dir;
    const QImage svg
        = drawSvgBack(savedCurves(dir, raster, 40, PictureFormat::SvgCurves, "plate.svg"), raster.size());
    const QImage pdf
        = drawPdfBack(savedCurves(dir, raster, 40, PictureFormat::PdfCurves, "plate.pdf"), raster.size());
    for (const QImage& drawn : {svg, pdf})
        EXPECT_EQ(matchCurves(raster, drawn).awayFromEdges, 0);
}

TEST(CurvesFiles, TouchingColoursLeaveNoSeamAtAnyScale)
{
    // A square of navy with red in it, the two meeting along a circle and
    // slanted lines: any white between them would be a seam.
    QImage raster = whiteRaster(200);
    {
        QPainter painter(&raster);
        painter.fillRect(10, 10, 180, 180, QColor(Navy));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(Red));
        painter.drawEllipse(QPointF(90, 90), 50.3, 50.3);
        painter.drawPolygon(QPolygonF{{140, 170}, {175, 115}, {175, 170}});
    }
    QTemporaryDir dir;
    const QString path = savedCurves(dir, raster, 40, PictureFormat::SvgCurves, "inks.svg");
    for (const int side : {200, 317, 533}) {
        // Navy, red and their blends have no green; white shows as green.
        // Looked at inside the square, a pixel off its sides.
        const QImage drawn = drawSvgBack(path, {side, side});
        const double scale = side / 200.0;
        int mostGreen = 0;
        for (int y = int(11 * scale) + 1; y < int(189 * scale); ++y)
            for (int x = int(11 * scale) + 1; x < int(189 * scale); ++x)
                mostGreen = std::max(mostGreen, qGreen(drawn.pixel(x, y)));
        EXPECT_LE(mostGreen, 3) << side << " px";
    }
}

TEST(CurvesFiles, SvgPathDataIsRelativeAndInWholeTenthsOfAPixel)
{
    // A square of ink from (10, 20) to (40, 50): corners exactly where
    // the pixels' edges are.
    QImage raster = whiteRaster(60);
    for (int y = 20; y < 50; ++y)
        for (int x = 10; x < 40; ++x)
            raster.setPixel(x, y, Navy);
    QTemporaryDir dir;
    QFile file(savedCurves(dir, raster, 40, PictureFormat::SvgCurves, "square.svg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray svg = file.readAll();
    EXPECT_TRUE(svg.contains("viewBox=\"0 0 600 600\"")) << svg.constData();
    // Straight sides only, each point relative to the one before.
    const QRegularExpression path(QStringLiteral(" d=\"M(\\d+) (\\d+)l([-\\d ]+)z"));
    const QRegularExpressionMatch found = path.match(QString::fromLatin1(svg));
    ASSERT_TRUE(found.hasMatch()) << svg.constData();
    QPointF at(found.captured(1).toInt(), found.captured(2).toInt());
    QPolygonF corners{at};
    const QStringList steps = found.captured(3)
                                  .replace(QLatin1Char('-'), QStringLiteral(" -"))
                                  .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i + 1 < steps.size(); i += 2)
        corners << (at += QPointF(steps[i].toInt(), steps[i + 1].toInt()));
    EXPECT_EQ(corners.boundingRect(), QRectF(100, 200, 300, 300));
}
