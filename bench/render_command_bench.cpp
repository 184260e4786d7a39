// `tesmo render` end to end, in this process: the start-up design rendered
// at 250, 1000 and 2800 pixels and written as a PNG file, against Qt writing
// a white picture of the same size as a PNG file in the same run. Both run on
// one thread and write to the same temporary folder; the times are the whole
// process's CPU. The command's progress lines go to the standard error
// (send it to /dev/null to read the table alone); process start-up is not
// counted on either side.

#include "cli/command_line.h"

#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void WhitePngFile(benchmark::State& state)
{
    const int side = int(state.range(0));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("white.png"));
    QImage white(side, side, QImage::Format_RGB32);
    white.fill(Qt::white);
    for (auto _ : state)
        benchmark::DoNotOptimize(white.save(path, "PNG"));
}
BENCHMARK(WhitePngFile)
    ->Arg(250)
    ->Arg(1000)
    ->Arg(2800)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

void RenderCommandPng(benchmark::State& state)
{
    const QString side = QString::number(state.range(0));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("seal.png"));
    for (auto _ : state)
        benchmark::DoNotOptimize(tesmo::runCommandLine(
            {QStringLiteral("render"), QStringLiteral("-o"), path, QStringLiteral("--size"), side}));
}
BENCHMARK(RenderCommandPng)
    ->Arg(250)
    ->Arg(1000)
    ->Arg(2800)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
