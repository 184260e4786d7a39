#pragma once

// Measures what a PDF shows on paper: the page rasterised by poppler's
// pdftoppm at a known resolution, and the box of its ink; and what poppler's
// pdfinfo says of the file.

#include "document/seal_document.h"
#include "render/renderer.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QSizeF>
#include <QStringList>
#include <gtest/gtest.h>

namespace tesmo::testing_sheet {

// 254 dots per inch: ten pixels to the millimetre.
constexpr int MeasureDpi = 254;
constexpr double PixelsPerMm = 10.0;

// The first page of a PDF as a picture; a null picture (and a failure) when
// pdftoppm cannot do it.
inline QImage rasterisePdf(const QString& pdfPath)
{
    const QString prefix = QFileInfo(pdfPath).dir().filePath(QStringLiteral("page"));
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-r"), QString::number(MeasureDpi), QStringLiteral("-png"),
                    QStringLiteral("-singlefile"), pdfPath, prefix});
    if (!pdftoppm.waitForFinished(60000) || pdftoppm.exitCode() != 0) {
        ADD_FAILURE() << "pdftoppm failed: " << pdftoppm.errorString().toStdString()
                      << pdftoppm.readAllStandardError().toStdString();
        return QImage();
    }
    return QImage(prefix + QStringLiteral(".png"));
}

// What pdfinfo prints of a PDF ("Creator: ...", "Page size: ..."); empty,
// and a failure, when it cannot read it.
inline QString pdfInfo(const QString& pdfPath)
{
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {pdfPath});
    if (!pdfinfo.waitForFinished(60000) || pdfinfo.exitCode() != 0) {
        ADD_FAILURE() << "pdfinfo failed: " << pdfinfo.errorString().toStdString()
                      << pdfinfo.readAllStandardError().toStdString();
        return QString();
    }
    return QString::fromUtf8(pdfinfo.readAllStandardOutput());
}

// The value of one of pdfinfo's lines ("Creator").
inline QString pdfInfoValue(const QString& info, const QString& key)
{
    const QRegularExpressionMatch match
        = QRegularExpression(QStringLiteral("^%1:\\s*(.*)$").arg(key), QRegularExpression::MultilineOption)
              .match(info);
    return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

// The page's size in millimetres from pdfinfo's "Page size: W x H pts".
inline QSizeF pdfPageSizeMm(const QString& info)
{
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("^([0-9.]+) x ([0-9.]+) pts"))
                                              .match(pdfInfoValue(info, QStringLiteral("Page size")));
    if (!match.hasMatch())
        return QSizeF();
    constexpr double MmPerPoint = 25.4 / 72;
    return QSizeF(match.captured(1).toDouble() * MmPerPoint, match.captured(2).toDouble() * MmPerPoint);
}

// The smallest box around the pixels darker than mid grey.
inline QRect inkBox(const QImage& page)
{
    QRect box;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 128)
                box |= QRect(x, y, 1, 1);
    return box;
}

// The start-up seal rendered into a working raster of the given side.
inline QImage defaultSealRaster(int side)
{
    SealDocument doc;
    QImage raster(side, side, QImage::Format_RGB32);
    EXPECT_EQ(preview(doc, raster, {.create = true}).result, RenderResult::Drawn);
    return raster;
}

// Checks that the outer ring of the start-up seal (radius 19 mm) shows on
// the page as a 38 mm disc centred at the given place, within half a
// millimetre.
inline void expectSealAt(const QImage& page, double centreXMm, double centreYMm)
{
    ASSERT_FALSE(page.isNull());
    const QRect ink = inkBox(page);
    ASSERT_FALSE(ink.isEmpty());
    const double tolerancePx = 0.5 * PixelsPerMm;
    EXPECT_NEAR(ink.width(), 38 * PixelsPerMm, tolerancePx);
    EXPECT_NEAR(ink.height(), 38 * PixelsPerMm, tolerancePx);
    // Pixel edges: the box runs from its left edge to the right edge of its last column.
    EXPECT_NEAR((ink.left() + ink.right() + 1) / 2.0, centreXMm * PixelsPerMm, tolerancePx);
    EXPECT_NEAR((ink.top() + ink.bottom() + 1) / 2.0, centreYMm * PixelsPerMm, tolerancePx);
}

} // namespace tesmo::testing_sheet
