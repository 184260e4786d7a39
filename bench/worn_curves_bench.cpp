// The heavily worn negative at 2800 pixels (ten thousand blur strokes at five
// places, scratches at two, then the negative), `tesmo render` end to end in
// this process: written as SVG curves against the PNG of the same raster in
// the same run, each the whole process's CPU time on one thread; and the
// tracing alone. "peak_MiB" is the process's peak resident memory when the
// benchmark ends: run one at a time to read it for that benchmark
// (--benchmark_filter=WornNegativeCommand/svg), the SVG after the PNG
// only shows the larger of the two. The command's progress lines go to the
// standard error.

#include "cli/command_line.h"
#include "export/ink_tracing.h"

#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

QStringList wornNegativeArguments(const QString& output)
{
    return QStringLiteral("render --size 2800 --seed 4 --strokes 10000 --blur t --blur b --blur l --blur r "
                          "--blur c --scratch c --scratch t --negative -o")
               .split(QLatin1Char(' '))
           << output;
}

double peakMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// Argument 0: the PNG, 1: the SVG curves.
void WornNegativeCommand(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path
        = dir.filePath(state.range(0) == 0 ? QStringLiteral("n.png") : QStringLiteral("n.svg"));
    for (auto _ : state)
        benchmark::DoNotOptimize(tesmo::runCommandLine(wornNegativeArguments(path)));
    state.counters["peak_MiB"] = peakMiB();
}
BENCHMARK(WornNegativeCommand)
    ->ArgName("svg")
    ->Arg(0)
    ->Arg(1)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

void WornNegativeTracing(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("n.png"));
    tesmo::runCommandLine(wornNegativeArguments(path));
    const QImage raster = QImage(path).convertToFormat(QImage::Format_RGB32);
    for (auto _ : state) {
        const auto outlines = tesmo::traceInk(raster, {}, nullptr);
        benchmark::DoNotOptimize(outlines->data());
    }
}
BENCHMARK(WornNegativeTracing)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

} // namespace
