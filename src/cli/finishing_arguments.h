#pragma once

#include "canvas/progress.h"
#include "document/colour.h"
#include "raster/random_source.h"
#include "raster/wear_strokes.h"

#include <QImage>
#include <QPoint>
#include <QString>

#include <optional>
#include <vector>

class QCommandLineParser;

namespace tesmo {

// The finishing steps of `tesmo render`, applied to the rendered raster in
// the order they are given:
//   --rotate DEG       turn by whole degrees, -360 to 360
//   --negative         invert every pixel
//   --fill X,Y         flood-fill the area of the pixel (X, Y) in the ink colour
//   --blur FOCUS       a run of blur strokes, FOCUS one of tl t tr l c r bl b br
//   --scratch FOCUS    a run of inaccuracy strokes
//   --auto-correct     a blur run and an inaccuracy run at opposite points
// with --strokes N (1 to 10000, default 1000) and --tolerance T (1 to 20,
// default 3) for the runs, --ink RRGGBB for the ink colour (set before the
// render) and --seed N for the random numbers.
struct FinishingStep {
    enum Kind { Rotate, Negative, Fill, Blur, Scratch, AutoCorrect };
    Kind kind = Negative;
    int degrees = 0; // Rotate
    QPoint point;    // Fill: the raster pixel; Blur, Scratch: the column and row of the direction grid
};

struct FinishingOptions {
    std::vector<FinishingStep> steps;
    int strokes = 1000;
    int tolerance = 3;
    std::optional<Colour> ink;
    std::optional<quint32> seed;
};

void addFinishingOptions(QCommandLineParser& parser);

// Reads the finishing options for a raster of `side` pixels. Returns an error
// text naming the option, or an empty text.
QString readFinishingOptions(const QCommandLineParser& parser, int side, FinishingOptions& options);

// Applies the steps to the raster; blur strokes leave the last smeared
// colour in `ink`, and a fill paints in it.
void applyFinishing(const FinishingOptions& options, QImage& raster, Colour& ink, RandomSource& random,
                    ProgressSink* progress);

} // namespace tesmo
