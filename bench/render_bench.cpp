// The start-up design rendered at the preview's size and at the largest
// raster, each beside a plain white fill of the same image. Both run on one
// thread; the times are the whole process's CPU, so work on any other thread
// would be counted too.

#include "document/seal_document.h"
#include "render/renderer.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

using namespace tesmo;

static void PlainWhiteFill(benchmark::State& state)
{
    const int side = int(state.range(0));
    QImage image(side, side, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(PlainWhiteFill)->Arg(140)->Arg(2800)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

static void RenderStartUpDesign(benchmark::State& state)
{
    const int side = int(state.range(0));
    SealDocument doc;
    QImage image(side, side, QImage::Format_RGB32);
    for (auto _ : state) {
        preview(doc, image, {.create = true});
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(RenderStartUpDesign)->Arg(140)->Arg(2800)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);
