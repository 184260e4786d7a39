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
// the view box in raster pixels, one path a colour filled in that colour.
QByteArray curvesSvg(const std::vector<InkOutline>& outlines, QSize rasterPx, int sealSizeMm);

// The same outlines as a one-page PDF file of exactly the seal's size:
// filled paths only, no picture and no font.
QByteArray curvesPdf(const std::vector<InkOutline>& outlines, QSize rasterPx, int sealSizeMm);

// Which curves file: SVG or PDF, the outlines mirrored left to right or not.
struct CurvesForm {
    bool svg = true;
    bool mirror = false;
};

// Traces the raster (showing the progress) and writes its outlines in the
// form asked at `path`, replacing the file only once the new one is
// complete. Returns an error text, empty on success.
QString saveCurves(const QImage& raster, int sealSizeMm, CurvesForm form, const QString& path,
                   ProgressSink* progress);

} // namespace tesmo
