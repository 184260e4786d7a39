#pragma once

#include "canvas/progress.h"
#include "document/colour.h"
#include "random_source.h"
#include "stroke_path.h"

#include <QImage>
#include <QPoint>
#include <QSize>

namespace tesmo {

// What a run of wear strokes reads when it starts: blur ("Размытие") or
// inaccuracy ("Неточность"), the stroke count N and the tolerance T.
struct WearRun {
    bool blur = true;
    int strokes = 1000;
    int tolerance = 3;
};

// One random stroke end on the raster's edges, pulled towards the focus: a
// side the focus does not lie on, a point of it, then x and y each moved a
// random part of the way (more often most of it). The raster is at least
// 2 x 2 pixels, so some side is always allowed.
QPoint strokeend(QPoint focus, QSize raster, RandomSource& random);

// A blur stroke from a to b (clamped into the raster), both ends visited in
// Bresenham's order: each time the walk passes from ink to white, the next
// `tolerance` pixels of the walk are painted in that last ink colour, which
// becomes the ink colour.
void Lineit2(QImage& raster, QPoint a, QPoint b, int tolerance, Colour& ink);

// One stroke between two stroke ends for the focus: a blur stroke, or a
// white one-pixel line without its end point.
void wearStroke(QImage& raster, QPoint focus, const WearRun& run, Colour& ink, RandomSource& random);

// A full run: N strokes towards the focus with "Размытие: k%" or
// "Неточность: k%" after each, and the text cleared at the end.
void wearStrokes(QImage& raster, QPoint focus, const WearRun& run, Colour& ink, RandomSource& random,
                 ProgressSink* progress);

// The release of a mouse path: N strokes, each towards a random point of
// the path (which holds at least one). The last progress text stays.
void pathStrokes(QImage& raster, const StrokePath& path, const WearRun& run, Colour& ink,
                 RandomSource& random, ProgressSink* progress);

// The focus of a direction button: column and row 0, 1 or 2 of the 3 x 3
// grid, at the raster's edges, middles and centre.
QPoint directionFocus(int column, int row, QSize raster);

// The two foci of "Авто. кор.": a blur focus at a corner or the middle of an
// edge (never the centre), and the inaccuracy focus opposite it through the
// centre. A focus may lie one pixel beyond the last column or row.
struct AutoFoci {
    QPoint blur;
    QPoint inaccuracy;
};
AutoFoci autoCorrectionFoci(QSize raster, RandomSource& random);

} // namespace tesmo
