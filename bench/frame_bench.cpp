// The frame layers at the largest raster, 2800 x 2800, against a plain fill
// of the same image measured in the same run. The goal for the whole render
// with a picture frame is ten plain fills. Both sides run on one thread, and
// every benchmark reports the whole process's CPU time, so work handed to
// other threads (the toolkit's included) would be counted too.

#include "bands/ring_lines.h"
#include "canvas/canvas.h"
#include "canvas/progress.h"
#include "document/seal_document.h"
#include "render/renderer.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

using namespace tesmo;

namespace {

constexpr int SidePx = 2800;

class SilentProgress : public ProgressSink {
public:
    void showProgress(const QString&) override { }
};

QImage raster()
{
    return canvas::whiteImage(SidePx, SidePx);
}

void rectangle40x10(SealDocument& doc)
{
    doc.OutlineKind = Rectangle;
    doc.OutlinePointCount = 4;
    doc.OutlinePoints[1] = {-20, -5, 20, -5};
    doc.OutlinePoints[2] = {20, -5, 20, 5};
    doc.OutlinePoints[3] = {20, 5, -20, 5};
    doc.OutlinePoints[4] = {-20, 5, -20, -5};
}

// The renderer's frame call, alone, on a cleared raster.
void drawFrame(benchmark::State& loop, const SealDocument& doc)
{
    QImage image = raster();
    SilentProgress progress;
    for (auto _ : loop) {
        canvas::clearWhite(image);
        RenderState state;
        state.RenderCreate = true;
        state.Progress = &progress;
        state.OutlinePointCount = doc.OutlinePointCount;
        lineit(doc, state, image, frameArgs(doc));
        benchmark::DoNotOptimize(image.constBits());
    }
}

void PlainFill(benchmark::State& loop)
{
    QImage image = raster();
    for (auto _ : loop) {
        image.fill(Qt::white);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(PlainFill)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

void RingLinesOnTheDefaultCircle(benchmark::State& loop)
{
    SealDocument doc;
    drawFrame(loop, doc);
}
BENCHMARK(RingLinesOnTheDefaultCircle)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

void PictureFrameOnTheDefaultCircle(benchmark::State& loop)
{
    SealDocument doc;
    doc.FrameFromPictures = true;
    drawFrame(loop, doc);
}
BENCHMARK(PictureFrameOnTheDefaultCircle)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

void PictureFrameOnA40x10Rectangle(benchmark::State& loop)
{
    SealDocument doc;
    rectangle40x10(doc);
    doc.FrameFromPictures = true;
    drawFrame(loop, doc);
}
BENCHMARK(PictureFrameOnA40x10Rectangle)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

void WholeRenderWithAPictureFrame(benchmark::State& loop)
{
    SealDocument doc;
    doc.FrameFromPictures = true;
    QImage image = raster();
    SilentProgress progress;
    for (auto _ : loop) {
        RenderOptions options;
        options.create = true;
        options.progress = &progress;
        preview(doc, image, options);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(WholeRenderWithAPictureFrame)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

} // namespace
