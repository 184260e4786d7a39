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
// rule fills them alike. Shapes stay small, as SVG readers with a bound on
// the length of one path want.
struct InkOutline {
    QRgb colour;
    std::vector<QPainterPath> shapes;
};

// Traces each colour of the raster but white (the ground) with potrace, in
// the order the colours first appear row by row: one set of shapes a colour,
// pixel steps smoothed into curves, every speck kept. A raster all white
// gives no outline. Shows "Кривые: k%" and clears it at the end. Nothing
// when the tracer runs out of memory.
std::optional<std::vector<InkOutline>> traceInk(const QImage& raster, ProgressSink* progress);

} // namespace tesmo
