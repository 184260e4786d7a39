#include "curves_files.h"

#include "document/numbers.h"
#include "document/whole_files.h"
#include "sheet/pdf_file.h"
#include "sheet/save_errors.h"
#include "version.h"

#include <QColor>

#include <cctype>

namespace tesmo {

namespace {

constexpr double PointsPerMm = 72.0 / 25.4;

// Coordinates are written in tenths of a raster pixel, as whole numbers:
// finer than a stamp maker can cut at any size, and short.
constexpr int UnitsPerPixel = 10;

// A point in units, mirrored left to right within mirrorWidth units when
// that is not 0: after rounding, so that the mirrored curves are exactly
// the mirror image of the plain ones.
QPoint inUnits(const QPainterPath::Element& e, int mirrorWidth)
{
    const QPoint point(int(roundHalfEven(e.x * UnitsPerPixel)), int(roundHalfEven(e.y * UnitsPerPixel)));
    return mirrorWidth == 0 ? point : QPoint(mirrorWidth - point.x(), point.y());
}

// Calls step(command, points, count) for each step of the path: 'M' (one
// point) starts an outline, 'L' (one) a line, 'C' (three) a curve, 'Z'
// (none) closes the outline; in units, mirrored as inUnits does.
template <typename Step> void forEachStep(const QPainterPath& path, int mirrorWidth, Step step)
{
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        QPoint points[3] = {inUnits(e, mirrorWidth)};
        if (e.type == QPainterPath::MoveToElement) {
            if (i > 0)
                step('Z', points, 0);
            step('M', points, 1);
        } else if (e.type == QPainterPath::LineToElement) {
            step('L', points, 1);
        } else if (e.type == QPainterPath::CurveToElement) {
            points[1] = inUnits(path.elementAt(i + 1), mirrorWidth);
            points[2] = inUnits(path.elementAt(i + 2), mirrorWidth);
            step('C', points, 3);
            i += 2;
        }
    }
    if (path.elementCount() > 0)
        step('Z', nullptr, 0);
}

// SVG path data at its shortest: each point relative to the one before, a
// command's letter only where it changes, no space before a minus sign.
QByteArray svgPathData(const QPainterPath& path, int mirrorWidth)
{
    QByteArray out;
    QPoint at, start;
    char command = 0;
    const auto number = [&out](int value) {
        if (value >= 0 && !out.isEmpty() && out.back() != '\n' && !std::isalpha(uchar(out.back())))
            out += ' ';
        out += QByteArray::number(value);
    };
    forEachStep(path, mirrorWidth, [&](char kind, const QPoint* points, int count) {
        if (kind == 'Z') {
            out += "z\n";
            at = start;
            command = 'z';
            return;
        }
        // An outline starts from the last one's start, a path from the origin.
        const char letter = kind == 'M' && out.isEmpty() ? 'M' : char(std::tolower(kind));
        if (letter != command || letter == 'm' || letter == 'M')
            out += letter;
        command = letter;
        for (int i = 0; i < count; ++i) {
            const QPoint relative = letter == 'M' ? points[i] : points[i] - at;
            number(relative.x());
            number(relative.y());
        }
        at = points[count - 1];
        if (kind == 'M')
            start = at;
    });
    return out;
}

// PDF path operators, whose points are absolute: "x y m", "x y l",
// "x1 y1 x2 y2 x3 y3 c", "h".
QByteArray pdfPathData(const QPainterPath& path, int mirrorWidth)
{
    QByteArray out;
    forEachStep(path, mirrorWidth, [&out](char kind, const QPoint* points, int count) {
        for (int i = 0; i < count; ++i)
            out += QByteArray::number(points[i].x()) + ' ' + QByteArray::number(points[i].y()) + ' ';
        out += kind == 'M' ? "m\n" : kind == 'L' ? "l\n" : kind == 'C' ? "c\n" : "h\n";
    });
    return out;
}

QByteArray pdfColour(QRgb colour)
{
    return pdfNumber(qRed(colour) / 255.0) + ' ' + pdfNumber(qGreen(colour) / 255.0) + ' '
           + pdfNumber(qBlue(colour) / 255.0);
}

// The seal's side in millimetres per raster pixel.
double mmPerPixel(QSize rasterPx, int sealSizeMm)
{
    return double(sealSizeMm) / rasterPx.width();
}

} // namespace

QByteArray curvesSvgGroups(const std::vector<InkOutline>& outlines, int rasterWidthPx, bool mirror)
{
    const int mirrorWidth = mirror ? rasterWidthPx * UnitsPerPixel : 0;
    QByteArray svg;
    for (const InkOutline& outline : outlines) {
        svg += "<g fill=\"" + QColor(outline.colour).name().toLatin1() + "\" fill-rule=\"evenodd\">\n";
        for (const QPainterPath& shape : outline.shapes)
            svg += "<path d=\"" + svgPathData(shape, mirrorWidth) + "\"/>\n";
        svg += "</g>\n";
    }
    return svg;
}

QByteArray curvesPdfPaths(const std::vector<InkOutline>& outlines, int rasterWidthPx, bool mirror)
{
    const int mirrorWidth = mirror ? rasterWidthPx * UnitsPerPixel : 0;
    QByteArray contents;
    for (const InkOutline& outline : outlines) {
        contents += pdfColour(outline.colour) + " rg\n";
        for (const QPainterPath& shape : outline.shapes)
            contents += pdfPathData(shape, mirrorWidth) + "f*\n";
    }
    return contents;
}

QByteArray curvesSvg(const std::vector<InkOutline>& outlines, QSize rasterPx, int sealSizeMm, bool mirror)
{
    const double scale = mmPerPixel(rasterPx, sealSizeMm);
    QByteArray svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\""
                     + QByteArray::number(rasterPx.width() * scale, 'g', 10) + "mm\" height=\""
                     + QByteArray::number(rasterPx.height() * scale, 'g', 10) + "mm\" viewBox=\"0 0 "
                     + QByteArray::number(rasterPx.width() * UnitsPerPixel) + ' '
                     + QByteArray::number(rasterPx.height() * UnitsPerPixel) + "\">\n";
    return svg + curvesSvgGroups(outlines, rasterPx.width(), mirror) + "</svg>\n";
}

QByteArray curvesPdf(const std::vector<InkOutline>& outlines, QSize rasterPx, int sealSizeMm, bool mirror)
{
    const double pointsPerPixel = mmPerPixel(rasterPx, sealSizeMm) * PointsPerMm;
    const QSizeF pagePt(rasterPx.width() * pointsPerPixel, rasterPx.height() * pointsPerPixel);
    // Drawn in units of the raster: PDF counts from the page's bottom-left
    // corner, upward. The scale with ten decimals: three would shift the far
    // side of a 2800 px seal by points.
    const QByteArray scale = QByteArray::number(pointsPerPixel / UnitsPerPixel, 'f', 10);
    const QByteArray contents = scale + " 0 0 -" + scale + " 0 " + pdfNumber(pagePt.height()) + " cm\n"
                                + curvesPdfPaths(outlines, rasterPx.width(), mirror);
    // qCompress puts a 4-byte length before the zlib stream that Flate reads.
    return onePagePdfFile(pagePt, "<< >>", {"/Filter /FlateDecode", qCompress(contents).mid(4)}, {},
                          QStringLiteral("Tesmo " TESMO_VERSION));
}

QString saveCurves(const QImage& raster, int sealSizeMm, CurvesForm form, const QString& path,
                   ProgressSink* progress)
{
    const TraceOptions trace{form.minDotMm * raster.width() / sealSizeMm};
    std::optional<std::vector<InkOutline>> outlines = traceInk(raster, trace, progress);
    if (!outlines)
        return cannotWriteText(path, QStringLiteral("не хватило памяти, чтобы построить кривые"));
    const QByteArray bytes = form.svg ? curvesSvg(*outlines, raster.size(), sealSizeMm, form.mirror)
                                      : curvesPdf(*outlines, raster.size(), sealSizeMm, form.mirror);
    if (const QString problem = replaceWholeFile(path, bytes); !problem.isEmpty())
        return cannotWriteText(path, problem);
    return QString();
}

} // namespace tesmo
