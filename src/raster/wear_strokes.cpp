/*
 * Wears the working raster with random strokes whose ends lie on the raster's edges and are pulled
 * towards a focus. strokeend picks each end. wearStroke joins two ends, either with a blur stroke
 * (Lineit2, which smears the last ink colour over the pixels after it) or with a white line.
 * wearStrokes and pathStrokes repeat that N times with progress. The ink colour is passed by
 * reference through every stroke and is left as the colour of the last smear.
 */
#include "wear_strokes.h"

#include "canvas/canvas.h"
#include "document/numbers.h"
#include "percent_progress.h"
#include "raster_pixels.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace tesmo {

namespace {

enum Side { Top, Bottom, Left, Right };

// The part of the way towards the focus that a stroke end is pulled: the
// square root of a uniform draw, so nearer 1 than 0 more often.
qint64 pulled(int from, int to, RandomSource& random)
{
    // The square root of the draw, divided by 100, is the share of the way; a draw of 2500 gives
    // 50, half the way, so an end at x 0 with a focus at x 200 moves to 100.
    return roundHalfEven(std::sqrt(double(random.random(10000))) * (to - from) / 100);
}

// Bresenham's walk from (a1, b1) to (a2, b2) along the axis a, which steps
// by one from the end with the smaller a, while b follows by the error term
// 2 db - da: both ends are visited, as visit(a, b).
template <typename Visit> void bresenham(int a1, int b1, int a2, int b2, Visit visit)
{
    // Walking from the smaller a lets the loop always count upwards, whichever end was given
    // first.
    if (a1 > a2) {
        std::swap(a1, a2);
        std::swap(b1, b2);
    }
    const int da = a2 - a1, db = std::abs(b2 - b1);
    const int bStep = b2 > b1 ? 1 : -1;
    // Callers pass the axis with the larger span as a, so b moves at most one per step; from (0,0)
    // to (4,2) the walk visits (0,0), (1,1), (2,1), (3,2), (4,2).
    int error = 2 * db - da;
    for (int a = a1, b = b1; a <= a2; ++a) {
        visit(a, b);
        if (error >= 0) {
            b += bStep;
            error += 2 * (db - da);
        } else {
            error += 2 * db;
        }
    }
}

QString runPrefix(bool blur)
{
    return blur ? QStringLiteral("Размытие: ") : QStringLiteral("Неточность: ");
}

// N strokes, each towards focusOf(), with the progress after each.
template <typename Focus>
void runStrokes(QImage& raster, const WearRun& run, Colour& ink, RandomSource& random,
                PercentProgress& progress, Focus focusOf)
{
    // focusOf is called once per stroke, so pathStrokes takes a new path point for each stroke
    // while wearStrokes returns its one focus every time.
    for (int k = 1; k <= run.strokes; ++k) {
        wearStroke(raster, focusOf(), run, ink, random);
        progress.show(k);
    }
}

} // namespace

QPoint strokeend(QPoint focus, QSize raster, RandomSource& random)
{
    const int width = raster.width(), height = raster.height();
    auto allowed = [&](int side) {
        switch (side) {
        case Top:
            return focus.y() != 0;
        case Bottom:
            return focus.y() != height - 1;
        case Left:
            return focus.x() != 0;
        default:
            return focus.x() != width - 1;
        }
    };
    int side = 0;
    // Dividing a draw out of 40 by ten gives a side number from Top to Right; a side the focus
    // lies on is drawn again until another comes up.
    do
        side = int(idiv(random.random(40), 10));
    while (!allowed(side));

    int x = 0, y = 0;
    switch (side) {
    case Top:
    case Bottom:
        x = random.random(width);
        y = side == Top ? 0 : height - 1;
        break;
    default:
        x = side == Left ? 0 : width - 1;
        y = random.random(height);
        break;
    }
    // Each axis is pulled on its own: an end on the top edge moves down towards the focus row as
    // well as sideways towards its column.
    x += int(pulled(x, focus.x(), random));
    y += int(pulled(y, focus.y(), random));
    return {x, y};
}

void Lineit2(QImage& raster, QPoint a, QPoint b, int tolerance, Colour& ink)
{
    RasterPixels pixels(raster);
    // Clamping means an end outside the raster is drawn from the nearest edge pixel instead.
    const int x1 = std::clamp(a.x(), 0, pixels.width() - 1), y1 = std::clamp(a.y(), 0, pixels.height() - 1);
    const int x2 = std::clamp(b.x(), 0, pixels.width() - 1), y2 = std::clamp(b.y(), 0, pixels.height() - 1);

    QRgb previous = WhitePixel;
    QRgb smear = WhitePixel;
    bool smeared = false;
    int count = 0;
    auto visit = [&](int x, int y) {
        QRgb& pixel = pixels.at(x, y);
        const QRgb colour = pixel;
        // A smear starts only on the step from a read ink pixel to a read white one; with
        // tolerance 3 the first three pixels from that white one are painted and the fourth is
        // not.
        if (isWhite(colour) && !isWhite(previous)) {
            smear = previous;
            smeared = true;
            count = tolerance;
        }
        if (count > 0)
            pixel = smear;
        // The count runs on over every pixel, ink ones too, so a pixel of another colour still
        // within the tolerance is covered by the smear.
        --count;
        // Reading back the original colour keeps a painted pixel from starting a new smear of its
        // own.
        previous = colour; // the colour read, not the one painted
    };

    // A steep line swaps x and y, so the walk always steps along the longer axis and leaves no
    // gaps.
    if (std::abs(x2 - x1) < std::abs(y2 - y1)) // steep: y steps by one
        bresenham(y1, x1, y2, x2, [&](int y, int x) { visit(x, y); });
    else
        bresenham(x1, y1, x2, y2, visit);
    // The ink colour changes only when at least one smear began on this stroke.
    if (smeared)
        ink = fromQRgb(smear);
}

void wearStroke(QImage& raster, QPoint focus, const WearRun& run, Colour& ink, RandomSource& random)
{
    // Both ends are drawn for the same focus, each from its own random side.
    const QPoint a = strokeend(focus, raster.size(), random);
    const QPoint b = strokeend(focus, raster.size(), random);
    if (run.blur)
        Lineit2(raster, a, b, run.tolerance, ink);
    else
        canvas::lineWithoutEnd(raster, a, b, WhitePixel);
}

void wearStrokes(QImage& raster, QPoint focus, const WearRun& run, Colour& ink, RandomSource& random,
                 ProgressSink* progress)
{
    PercentProgress shown(progress, runPrefix(run.blur), run.strokes);
    runStrokes(raster, run, ink, random, shown, [focus] { return focus; });
    shown.clear();
}

void pathStrokes(QImage& raster, const StrokePath& path, const WearRun& run, Colour& ink,
                 RandomSource& random, ProgressSink* progress)
{
    PercentProgress shown(progress, runPrefix(run.blur), run.strokes);
    // The draw plus one gives a slot from 1 to count(), the range StrokePath::slot reads.
    runStrokes(raster, run, ink, random, shown, [&] { return path.slot(random.random(path.count()) + 1); });
}

QPoint directionFocus(int column, int row, QSize raster)
{
    const int width = raster.width(), height = raster.height();
    // A width of 301 gives columns at x 0, 150 and 300.
    const int xs[3] = {0, int(idiv(width, 2)), width - 1};
    const int ys[3] = {0, int(idiv(height, 2)), height - 1};
    return {xs[column], ys[row]};
}

AutoFoci autoCorrectionFoci(QSize raster, RandomSource& random)
{
    // Draws are repeated until the pair is not (1, 1), the centre.
    int b = 1, a = 1;
    do {
        b = random.random(3);
        a = random.random(3);
    } while (b == 1 && a == 1);
    const int width = raster.width(), height = raster.height();
    auto half = [](int times, int side) { return int(idiv(qint64(times) * side, 2)); };
    // half gives 0, half the side or the whole side for 0, 1 or 2; taking 2 − b and 2 − a mirrors
    // the point through the centre. With width 400 and b 2 the blur focus is at x 400 and the
    // inaccuracy focus at x 0.
    return {{half(b, width), half(a, height)}, {half(2 - b, width), half(2 - a, height)}};
}

} // namespace tesmo
