// Tracing the seal into curves beside rendering the same seal: the start-up
// design at the largest raster, rendered; traced; traced and written as the
// SVG and the PDF file's bytes.

#include "document/seal_document.h"
#include "export/curves_files.h"
#include "export/ink_tracing.h"
#include "render/renderer.h"

#include <benchmark/benchmark.h>

using namespace tesmo;

namespace {

constexpr int Side = 2800;

QImage startUpSeal()
{
    SealDocument doc;
    QImage raster(Side, Side, QImage::Format_RGB32);
    preview(doc, raster, {.create = true});
    return raster;
}

} // namespace

static void RenderSeal(benchmark::State& state)
{
    SealDocument doc;
    QImage raster(Side, Side, QImage::Format_RGB32);
    for (auto _ : state) {
        preview(doc, raster, {.create = true});
        benchmark::DoNotOptimize(raster.constBits());
    }
}
BENCHMARK(RenderSeal)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

static void TraceSeal(benchmark::State& state)
{
    const QImage raster = startUpSeal();
    for (auto _ : state) {
        const auto outlines = traceInk(raster, {}, nullptr);
        benchmark::DoNotOptimize(outlines->data());
    }
}
BENCHMARK(TraceSeal)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// Argument 0: the SVG file's bytes, 1: the PDF file's.
static void TraceSealIntoFile(benchmark::State& state)
{
    const QImage raster = startUpSeal();
    for (auto _ : state) {
        const std::vector<InkOutline> outlines = *traceInk(raster, {}, nullptr);
        const QByteArray file = state.range(0) == 0 ? curvesSvg(outlines, raster.size(), 40)
                                                    : curvesPdf(outlines, raster.size(), 40);
        benchmark::DoNotOptimize(file.constData());
    }
}
BENCHMARK(TraceSealIntoFile)->Arg(0)->Arg(1)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
