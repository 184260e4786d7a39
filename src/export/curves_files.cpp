#include "curves_files.h"

#include "document/whole_files.h"
#include "sheet/pdf_file.h"
#include "sheet/save_errors.h"
#include "version.h"

#include <QColor>
#include <QTransform>

namespace tesmo {

namespace {

constexpr double PointsPerMm = 72.0 / 25.4;

// How a path's steps are spelled: SVG puts the letter first ("M 1 2"),
// PDF's content stream last ("1 2 m").
struct PathSyntax {
    const char* move;
    const char* line;
    const char* curve;
    const char* close;
    bool operatorFirst;
};
constexpr PathSyntax SvgSyntax{"M", "L", "C", "Z", true};
constexpr PathSyntax PdfSyntax{"m", "l", "c", "h", false};

// A coordinate in raster pixels: a hundredth of a pixel is far below what
// a stamp maker can cut.
QByteArray coordinate(double value)
{
    return QByteArray::number(value, 'f', 2);
}

QByteArray pathStep(const PathSyntax& syntax, const char* op, const QByteArray& operands = QByteArray())
{
    if (operands.isEmpty())
        return op + QByteArray("\n");
    return syntax.operatorFirst ? op + (' ' + operands) + '\n' : operands + ' ' + op + '\n';
}

QByteArray pathSteps(const QPainterPath& path, const PathSyntax& syntax)
{
    QByteArray out;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const QByteArray at = coordinate(e.x) + ' ' + coordinate(e.y);
        if (e.type == QPainterPath::MoveToElement) {
            if (i > 0)
                out += pathStep(syntax, syntax.close);
            out += pathStep(syntax, syntax.move, at);
        } else if (e.type == QPainterPath::LineToElement) {
            out += pathStep(syntax, syntax.line, at);
        } else if (e.type == QPainterPath::CurveToElement) {
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            out += pathStep(syntax, syntax.curve,
                            at + ' ' + coordinate(c2.x) + ' ' + coordinate(c2.y) + ' ' + coordinate(end.x)
                                + ' ' + coordinate(end.y));
            i += 2;
        }
    }
    if (path.elementCount() > 0)
        out += pathStep(syntax, syntax.close);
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

QByteArray curvesSvg(const std::vector<InkOutline>& outlines, QSize rasterPx, int sealSizeMm)
{
    const double scale = mmPerPixel(rasterPx, sealSizeMm);
    QByteArray svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\""
                     + QByteArray::number(rasterPx.width() * scale, 'g', 10) + "mm\" height=\""
                     + QByteArray::number(rasterPx.height() * scale, 'g', 10) + "mm\" viewBox=\"0 0 "
                     + QByteArray::number(rasterPx.width()) + ' ' + QByteArray::number(rasterPx.height())
                     + "\">\n";
    for (const InkOutline& outline : outlines) {
        svg += "<g fill=\"" + QColor(outline.colour).name().toLatin1() + "\" fill-rule=\"evenodd\">\n";
        for (const QPainterPath& shape : outline.shapes)
            svg += "<path d=\"" + pathSteps(shape, SvgSyntax) + "\"/>\n";
        svg += "</g>\n";
    }
    return svg + "</svg>\n";
}

QByteArray curvesPdf(const std::vector<InkOutline>& outlines, QSize rasterPx, int sealSizeMm)
{
    const double pointsPerPixel = mmPerPixel(rasterPx, sealSizeMm) * PointsPerMm;
    const QSizeF pagePt(rasterPx.width() * pointsPerPixel, rasterPx.height() * pointsPerPixel);
    // Drawn in raster pixels: PDF counts from the page's bottom-left corner, upward.
    // The scale with nine decimals: three would shift the far side of a
    // 2800 px seal by points.
    const QByteArray scale = QByteArray::number(pointsPerPixel, 'f', 9);
    QByteArray contents = scale + " 0 0 -" + scale + " 0 " + pdfNumber(pagePt.height()) + " cm\n";
    for (const InkOutline& outline : outlines) {
        contents += pdfColour(outline.colour) + " rg\n";
        for (const QPainterPath& shape : outline.shapes)
            contents += pathSteps(shape, PdfSyntax) + "f*\n";
    }
    // qCompress puts a 4-byte length before the zlib stream that Flate reads.
    return onePagePdfFile(pagePt, "<< >>", {"/Filter /FlateDecode", qCompress(contents).mid(4)}, {},
                          QStringLiteral("Tesmo " TESMO_VERSION));
}

QString saveCurves(const QImage& raster, int sealSizeMm, CurvesForm form, const QString& path,
                   ProgressSink* progress)
{
    std::optional<std::vector<InkOutline>> outlines = traceInk(raster, progress);
    if (!outlines)
        return cannotWriteText(path, QStringLiteral("не хватило памяти, чтобы построить кривые"));
    if (form.mirror) {
        const QTransform leftToRight(-1, 0, 0, 1, raster.width(), 0);
        for (InkOutline& outline : *outlines)
            for (QPainterPath& shape : outline.shapes)
                shape = leftToRight.map(shape);
    }
    const QByteArray bytes = form.svg ? curvesSvg(*outlines, raster.size(), sealSizeMm)
                                      : curvesPdf(*outlines, raster.size(), sealSizeMm);
    if (const QString problem = replaceWholeFile(path, bytes); !problem.isEmpty())
        return cannotWriteText(path, problem);
    return QString();
}

} // namespace tesmo
