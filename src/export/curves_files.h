#pragma once

#include "canvas/progress.h"
#include "ink_tracing.h"

#include <QByteArray>
#include <QSize>
#include <QString>

#include <vector>

namespace tesmo {

// The outlines of a raster of `rasterPx` pixels, whose width covers
// sealSizeMm millimetres, as an SVG file: width and height in millimetres,
// the view box in tenths of a raster pixel, each colour's shapes filled in
// that colour, drawn in order; mirrored left to right if asked.
QByteArray curvesSvg(const std::vector<InkOutline>& outlines, QSize rasterPx, int sealSizeMm,
                     bool mirror = false);

// The same outlines as a one-page PDF file of exactly the seal's size:
// filled paths only, no picture and no font.
QByteArray curvesPdf(const std::vector<InkOutline>& outlines, QSize rasterPx, int sealSizeMm,
                     bool mirror = false);

// The outlines' part of such an SVG file: a group filled in each colour,
// the path data in tenths of a raster pixel, mirrored within the raster's
// width if asked.
QByteArray curvesSvgGroups(const std::vector<InkOutline>& outlines, int rasterWidthPx, bool mirror);

// The PDF operators that fill the outlines in their colours, in tenths of a
// raster pixel, mirrored within the raster's width if asked.
QByteArray curvesPdfPaths(const std::vector<InkOutline>& outlines, int rasterWidthPx, bool mirror);

// Which curves file: SVG or PDF, the outlines mirrored left to right or
// not, the specks smaller than minDotMm across left out (none at 0).
struct CurvesForm {
    bool svg = true;
    bool mirror = false;
    double minDotMm = 0;
};

// Traces the raster (showing the progress) and writes its outlines in the
// form asked at `path`, replacing the file only once the new one is
// complete. Returns an error text, empty on success.
QString saveCurves(const QImage& raster, int sealSizeMm, CurvesForm form, const QString& path,
                   ProgressSink* progress);

} // namespace tesmo
