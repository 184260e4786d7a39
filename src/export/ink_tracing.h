#pragma once

#include "canvas/progress.h"

#include <QImage>
#include <QPainterPath>
#include <QRgb>

#include <optional>
#include <vector>

namespace tesmo {

// The pixels of one colour of the seal as smooth filled outlines, in raster
// pixels (x right, y down): a set of shapes, each an outline with the holes
// in it (a hole's own islands are shapes of their own), filled by the
// odd-even rule. Holes also run the other way round, so that the nonzero
// rule fills them alike. No shape has more than 30,000 path elements, as
// SVG readers with a bound on the length of one path want.
struct InkOutline {
    QRgb colour;
    std::vector<QPainterPath> shapes;
};

// How the ink is traced: the specks smaller than minDotPx across are left
// out (none at 0); pieces of ink that touch at a corner then count as one,
// and are traced joined.
struct TraceOptions {
    double minDotPx = 0;
};

// Traces each colour of the raster but white (the ground) with potrace, in
// the order the colours first appear row by row: one set of shapes a colour,
// pixel steps smoothed into curves. Where two colours touch, the one drawn
// first reaches under the other, so that no seam shows between them. A
// worn seal is traced a band of rows at a time and its shapes cut at the
// bands' ends, so that neither the tracer's memory nor a shape grows beyond
// bounds. A raster all white gives no outline. Shows "Кривые: k%" and
// clears it at the end. Nothing when the tracer runs out of memory.
std::optional<std::vector<InkOutline>> traceInk(const QImage& raster, const TraceOptions& options,
                                                ProgressSink* progress);

} // namespace tesmo
