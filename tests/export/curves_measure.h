#pragma once

// Draws saved curves back into pictures, the SVG with Qt's SVG renderer and
// the PDF with poppler's pdftoppm, and measures them against the raster they
// were traced from; lists what poppler's pdfimages and pdffonts find in a PDF.

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace tesmo::testing_curves {

// The SVG file drawn onto a white picture of the given size.
inline QImage drawSvgBack(const QString& svgPath, QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QSvgRenderer renderer(svgPath);
    EXPECT_TRUE(renderer.isValid()) << svgPath.toStdString();
    QPainter painter(&picture);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return picture;
}

// The output of a poppler tool run on a PDF; a failure when it fails.
inline QString popplerOutput(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        ADD_FAILURE() << tool.toStdString() << " failed: " << process.readAllStandardError().toStdString();
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The PDF's page drawn by pdftoppm as a picture of the given size.
inline QImage drawPdfBack(const QString& pdfPath, QSize size)
{
    const QString prefix = QFileInfo(pdfPath).dir().filePath(QFileInfo(pdfPath).baseName() + "-page");
    popplerOutput(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-scale-to-x"), QString::number(size.width()),
                   QStringLiteral("-scale-to-y"), QString::number(size.height()), QStringLiteral("-png"),
                   QStringLiteral("-singlefile"), pdfPath, prefix});
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// The lines of pdfimages -list and pdffonts after their two heading lines:
// one a picture or a font.
inline QStringList popplerListing(const QString& tool, const QString& pdfPath)
{
    const QStringList arguments = tool == QLatin1String("pdfimages")
                                      ? QStringList{QStringLiteral("-list"), pdfPath}
                                      : QStringList{pdfPath};
    QStringList lines = popplerOutput(tool, arguments).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_GE(lines.size(), 2) << tool.toStdString();
    return lines.mid(2);
}

// How a drawing of curves compares with the raster: pixels whose colour
// differs (a drawn pixel takes the raster colour nearest to it, so that the
// renderer's smoothed edges count by their greater part), those of them
// farther than one pixel from an edge between colours of the raster (the
// tracer sees white beyond the raster's sides), and the raster's ink.
struct CurvesMatch {
    qint64 differing = 0;
    qint64 awayFromEdges = 0;
    qint64 ink = 0;
    double differingShareOfInk() const { return ink == 0 ? 0.0 : double(differing) / double(ink); }
};

inline int colourDistance(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

inline CurvesMatch matchCurves(const QImage& raster, const QImage& drawn)
{
    EXPECT_EQ(raster.size(), drawn.size());
    const QImage rgb = raster.convertToFormat(QImage::Format_RGB32);
    std::vector<QRgb> colours{qRgb(255, 255, 255)};
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            if (std::find(colours.begin(), colours.end(), rgb.pixel(x, y)) == colours.end())
                colours.push_back(rgb.pixel(x, y));
    CurvesMatch match;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb expected = rgb.pixel(x, y);
            match.ink += expected != qRgb(255, 255, 255);
            const QRgb seen = drawn.pixel(x, y);
            const QRgb nearest = *std::min_element(colours.begin(), colours.end(), [seen](QRgb a, QRgb b) {
                return colourDistance(a, seen) < colourDistance(b, seen);
            });
            if (nearest == expected)
                continue;
            ++match.differing;
            bool nearEdge = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    nearEdge
                        = nearEdge
                          || (rgb.valid(x + dx, y + dy) ? rgb.pixel(x + dx, y + dy) : qRgb(255, 255, 255))
                                 != expected;
            match.awayFromEdges += !nearEdge;
        }
    return match;
}

} // namespace tesmo::testing_curves
