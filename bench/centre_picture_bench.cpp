// The start-up centre picture stretched onto the largest raster: our mask
// drawing (ink wins when shrinking, white transparent) beside Qt's own
// stretched drawing of the same mask into the same box. Qt may spread its
// drawing over threads, so both are timed by the clock, not by CPU time.

#include "canvas/canvas.h"
#include "canvas/halftone.h"
#include "canvas/picture_mask.h"
#include "document/builtin_pictures.h"

#include <QGuiApplication>
#include <QPainter>
#include <benchmark/benchmark.h>

using namespace tesmo;

// The raster side; the boxes are the start-up picture enlarged to 90 % of a
// 19 mm radius at this raster (2394 px), and shrunk to half its size.
constexpr int Side = 2800;

static void QtStretchedDraw(benchmark::State& state)
{
    const QImage mask = oneBitMask(builtinCentrePicture());
    QImage target = canvas::whiteImage(Side, Side);
    const int box = int(state.range(0));
    const QRect rect((Side - box) / 2, (Side - box) / 2, box, box);
    for (auto _ : state) {
        QPainter painter(&target);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(rect, mask);
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(QtStretchedDraw)->Arg(2394)->Arg(120)->Unit(benchmark::kMillisecond)->UseRealTime();

static void DrawStretchedMask(benchmark::State& state)
{
    const QImage mask = oneBitMask(builtinCentrePicture());
    QImage target = canvas::whiteImage(Side, Side);
    const int box = int(state.range(0));
    for (auto _ : state) {
        canvas::drawStretchedMask(target, mask, (Side - box) / 2, (Side - box) / 2, box, box,
                                  qRgb(0, 0, 255));
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(DrawStretchedMask)->Arg(2394)->Arg(120)->Unit(benchmark::kMillisecond)->UseRealTime();

// A grey picture made a halftone for the same enlarged box (80 lines per cm
// at 70 pixels a millimetre), beside Qt's smooth scaling of the picture into
// that box, with which the halftone starts.
static QImage greyPicture()
{
    QImage picture(400, 400, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 255 / 400, x * 255 / 400, x * 255 / 400));
    return picture;
}

static void QtSmoothScale(benchmark::State& state)
{
    const QImage picture = greyPicture();
    for (auto _ : state) {
        const QImage scaled = picture.scaled(2394, 2394, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        benchmark::DoNotOptimize(scaled.constBits());
    }
}
BENCHMARK(QtSmoothScale)->Unit(benchmark::kMillisecond)->UseRealTime();

static void HalftoneMask(benchmark::State& state)
{
    const QImage picture = greyPicture();
    for (auto _ : state) {
        const QImage mask = halftoneMask(picture, {2394, 2394}, 70.0, {});
        benchmark::DoNotOptimize(mask.constBits());
    }
}
BENCHMARK(HalftoneMask)->Unit(benchmark::kMillisecond)->UseRealTime();
