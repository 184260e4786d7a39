// The finishing tools at the largest raster, 2800 x 2800, on the rendered
// start-up seal, against a plain memcpy of the same raster measured in the
// same run. Each is a command of the designer and answers within 100 ms.

#include "canvas/progress.h"
#include "document/seal_document.h"
#include "raster/flood_fill.h"
#include "raster/negative.h"
#include "raster/random_source.h"
#include "raster/rotation.h"
#include "raster/undo_stack.h"
#include "raster/wear_strokes.h"
#include "raster/working_raster.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstring>

using namespace tesmo;

namespace {

// Discards every progress message, so the tools' reports produce no output while they are timed.
class SilentProgress : public ProgressSink {
public:
    void showProgress(const QString&) override { }
};

// The start-up seal, rendered once.
const QImage& createdRaster()
{
    // Built on first use by a static local: the default design is rendered at MaxRasterSide with
    // no progress sink, and its working raster is kept so that every benchmark starts from the
    // same pixels.
    static const QImage raster = [] {
        SealDocument doc;
        renderWorkingRaster(doc, MaxRasterSide, nullptr);
        return doc.WorkingRaster;
    }();
    return raster;
}

// Runs `tool` on a fresh copy of the created raster each time; the copy is
// not timed.
template <typename Tool> void onCreatedRaster(benchmark::State& loop, Tool tool)
{
    // A copy of the same image, so its byte count matches and the memcpy below restores it
    // exactly.
    QImage raster = createdRaster().copy();
    for (auto _ : loop) {
        // Restoring the raster each iteration keeps every run working on the unchanged seal
        // instead of on the previous run's output; the pause keeps that copy out of the time.
        loop.PauseTiming();
        std::memcpy(raster.bits(), createdRaster().constBits(), size_t(raster.sizeInBytes()));
        loop.ResumeTiming();
        tool(raster);
        benchmark::DoNotOptimize(raster.constBits());
        benchmark::ClobberMemory();
    }
}

// Times the same memcpy that onCreatedRaster leaves untimed, as the baseline the tools are read
// against.
void PlainCopy(benchmark::State& loop)
{
    QImage raster = createdRaster().copy();
    for (auto _ : loop) {
        std::memcpy(raster.bits(), createdRaster().constBits(), size_t(raster.sizeInBytes()));
        benchmark::DoNotOptimize(raster.constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(PlainCopy)->Unit(benchmark::kMillisecond);

void Negative(benchmark::State& loop)
{
    SilentProgress progress;
    onCreatedRaster(loop, [&](QImage& raster) { negative(raster, &progress); });
}
BENCHMARK(Negative)->Unit(benchmark::kMillisecond);

void RotationBy15Degrees(benchmark::State& loop)
{
    SilentProgress progress;
    // rimage lives outside the lambda, so the same image is passed to rotateRaster on every
    // iteration.
    QImage rimage;
    onCreatedRaster(loop, [&](QImage& raster) { rotateRaster(raster, rimage, 15, &progress); });
}
BENCHMARK(RotationBy15Degrees)->Unit(benchmark::kMillisecond);

void FillOfTheWhiteGround(benchmark::State& loop)
{
    // Starts from the corner pixel. Because the raster is restored each time, every fill covers
    // the same area.
    onCreatedRaster(loop, [](QImage& raster) { floodFill(raster, {0, 0}, qRgb(255, 0, 0)); });
}
BENCHMARK(FillOfTheWhiteGround)->Unit(benchmark::kMillisecond);

void BlurRunTowardsTheCentre(benchmark::State& loop)
{
    SilentProgress progress;
    // The fixed seed makes separate runs of this benchmark comparable.
    RandomSource random(1);
    Colour ink = 0;
    // The focus is computed once, from the raster's size, outside the timed loop.
    const QPoint centre = directionFocus(1, 1, createdRaster().size());
    onCreatedRaster(loop, [&](QImage& raster) {
        wearStrokes(raster, centre, WearRun{true, 1000, 3}, ink, random, &progress);
    });
}
BENCHMARK(BlurRunTowardsTheCentre)->Unit(benchmark::kMillisecond);

void SaveundoAndUndo(benchmark::State& loop)
{
    QTemporaryDir dir;
    SealDocument doc;
    // The undo file goes under TempDir, which is given a trailing slash; the QTemporaryDir removes
    // the folder when the benchmark ends.
    doc.TempDir = dir.path() + QLatin1Char('/');
    doc.WorkingRaster = createdRaster().copy();
    for (auto _ : loop) {
        // Both calls give an empty text on success; any message stops the benchmark with an error.
        // The file write and read are timed together.
        if (!saveundo(doc).isEmpty() || !undo(doc).isEmpty())
            loop.SkipWithError("the undo file failed");
        benchmark::DoNotOptimize(doc.WorkingRaster.constBits());
    }
}
BENCHMARK(SaveundoAndUndo)->Unit(benchmark::kMillisecond);

} // namespace
