#include "die_sheet.h"

#include "export/curves_files.h"
#include "sheet/pdf_file.h"
#include "version.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QTransform>

namespace tesmo {

namespace {

// The sheet is drawn in hundredths of a millimetre; the curves writers put
// ten units to a "pixel", so the names are outlined in tenths of a millimetre.
constexpr double UnitsPerMm = 100;
constexpr double NamePixelsPerMm = 10;
constexpr double NameHeightMm = 2.5; // the letters' size: capitals of about 1.8 mm
constexpr double CutLineMm = 0.1;
constexpr QRgb NameColour = 0xFF000000;
constexpr double PointsPerMm = 72.0 / 25.4;

// A die's name as outlines in tenths of a millimetre, its baseline under
// the die, cut short with "…" where it is wider than the die.
InkOutline nameOutline(const SheetDie& die, QPointF dieTopLeftMm)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(100);
    const double scale = NameHeightMm / 100;
    const QString shown
        = QFontMetricsF(font).elidedText(die.name, Qt::ElideRight, die.sideMm / scale);
    QPainterPath text;
    text.addText(0, 0, font, shown);
    const QPointF baseline = dieTopLeftMm + QPointF(0, die.sideMm + NameHeightMm);
    const QTransform place = QTransform::fromScale(scale, scale) * QTransform::fromTranslate(baseline.x(), baseline.y())
                             * QTransform::fromScale(NamePixelsPerMm, NamePixelsPerMm);
    return {NameColour, {place.map(text)}};
}

QByteArray unitsNumber(double mm)
{
    return QByteArray::number(mm * UnitsPerMm, 'f', 2);
}

// The scale from a die's raster units (tenths of a pixel) to the sheet's.
QByteArray dieScale(const SheetDie& die)
{
    return QByteArray::number(die.sideMm * UnitsPerMm / (die.rasterPx * 10.0), 'f', 10);
}

QByteArray svgDie(const SheetDie& die, QPointF topLeft, const DieSheetOptions& options)
{
    QByteArray svg = "<g transform=\"translate(" + unitsNumber(topLeft.x()) + ' ' + unitsNumber(topLeft.y())
                     + ") scale(" + dieScale(die) + ")\">\n"
                     + curvesSvgGroups(die.outlines, die.rasterPx, options.mirror) + "</g>\n";
    svg += curvesSvgGroups({nameOutline(die, topLeft)}, 0, false);
    if (options.cut)
        svg += "<rect fill=\"none\" stroke=\"#ff0000\" stroke-width=\"" + unitsNumber(CutLineMm) + "\" x=\""
               + unitsNumber(topLeft.x()) + "\" y=\"" + unitsNumber(topLeft.y()) + "\" width=\""
               + unitsNumber(die.sideMm) + "\" height=\"" + unitsNumber(die.sideMm) + "\"/>\n";
    return svg;
}

QByteArray pdfDie(const SheetDie& die, QPointF topLeft, const DieSheetOptions& options)
{
    const QByteArray scale = dieScale(die);
    QByteArray pdf = "q " + scale + " 0 0 " + scale + ' ' + unitsNumber(topLeft.x()) + ' '
                     + unitsNumber(topLeft.y()) + " cm\n"
                     + curvesPdfPaths(die.outlines, die.rasterPx, options.mirror) + "Q\n";
    pdf += curvesPdfPaths({nameOutline(die, topLeft)}, 0, false);
    if (options.cut)
        pdf += "1 0 0 RG " + unitsNumber(CutLineMm) + " w " + unitsNumber(topLeft.x()) + ' '
               + unitsNumber(topLeft.y()) + ' ' + unitsNumber(die.sideMm) + ' ' + unitsNumber(die.sideMm)
               + " re S\n";
    return pdf;
}

} // namespace

QByteArray dieSheetSvg(const std::vector<const SheetDie*>& dies, const std::vector<DiePlace>& places,
                       const DieSheetOptions& options)
{
    QByteArray svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\""
                     + QByteArray::number(options.paperMm.width(), 'g', 10) + "mm\" height=\""
                     + QByteArray::number(options.paperMm.height(), 'g', 10) + "mm\" viewBox=\"0 0 "
                     + unitsNumber(options.paperMm.width()) + ' ' + unitsNumber(options.paperMm.height()) + "\">\n";
    for (size_t i = 0; i < dies.size(); ++i)
        svg += svgDie(*dies[i], places[i].topLeft, options);
    return svg + "</svg>\n";
}

QByteArray dieSheetPdf(const std::vector<const SheetDie*>& dies, const std::vector<DiePlace>& places,
                       const DieSheetOptions& options)
{
    const QSizeF pagePt = options.paperMm * PointsPerMm;
    // Hundredths of a millimetre from the paper's top-left corner, downward.
    const QByteArray scale = QByteArray::number(PointsPerMm / UnitsPerMm, 'f', 10);
    const QByteArray start = scale + " 0 0 -" + scale + " 0 " + pdfNumber(pagePt.height()) + " cm\n";
    const int pageCount = places.empty() ? 1 : places.back().page + 1;
    std::vector<QByteArray> contents(size_t(pageCount), start);
    for (size_t i = 0; i < dies.size(); ++i)
        contents[size_t(places[i].page)] += pdfDie(*dies[i], places[i].topLeft, options);
    std::vector<PdfStream> pages;
    for (const QByteArray& page : contents)
        // qCompress puts a 4-byte length before the zlib stream that Flate reads.
        pages.push_back({"/Filter /FlateDecode", qCompress(page).mid(4)});
    return pagesPdfFile(pagePt, "<< >>", pages, {}, QStringLiteral("Tesmo " TESMO_VERSION));
}

} // namespace tesmo
