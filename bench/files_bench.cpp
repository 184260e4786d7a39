// The parameter file of the start-up design (55 pictures, three texts):
// made and read in memory beside a plain copy of the same bytes, and saved
// and opened beside saving and reading the same bytes as a file.

#include "files/parameter_file.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace tesmo;

// Baseline for the reads and writes below: only a copy of the finished file bytes is timed, and
// the bytes counted per iteration let the report show a rate.
static void CopyDefaultDesignBytes(benchmark::State& state)
{
    const SealDocument doc;
    const QByteArray bytes = parameterFileBytes(doc);
    for (auto _ : state) {
        // Built from pointer and size so each iteration allocates and copies the bytes; copying
        // the QByteArray itself would only share them.
        QByteArray copy(bytes.constData(), bytes.size());
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(CopyDefaultDesignBytes)->Unit(benchmark::kMicrosecond);

// Times building the whole file image from the same unchanged document on every iteration.
static void WriteDefaultDesign(benchmark::State& state)
{
    const SealDocument doc;
    for (auto _ : state) {
        QByteArray bytes = parameterFileBytes(doc);
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(WriteDefaultDesign)->Unit(benchmark::kMicrosecond);

// The same with pictures freshly copied, as in the first save after
// pictures were loaded or drawn.
static void WriteDefaultDesignWithNewPictures(benchmark::State& state)
{
    SealDocument doc;
    for (auto _ : state) {
        // Timing is paused while every centre picture slot and every underline picture gets a
        // fresh copy of the first one, so only parameterFileBytes below is measured.
        state.PauseTiming();
        const QImage centre = doc.Pictures[0].PictureMask.copy();
        const QImage underline = doc.UnderlinePictures[0].copy();
        for (CentrePicture& slot : doc.Pictures)
            slot.PictureMask = centre;
        doc.UnderlinePictures.fill(underline);
        state.ResumeTiming();
        QByteArray bytes = parameterFileBytes(doc);
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(WriteDefaultDesignWithNewPictures)->Unit(benchmark::kMicrosecond);

static void ReadDefaultDesign(benchmark::State& state)
{
    SealDocument doc;
    const QByteArray bytes = parameterFileBytes(doc);
    for (auto _ : state) {
        // Staging parses the bytes; std::get throws if the result is not StagedParameters, and
        // applying writes back into the document the bytes came from.
        auto staged = stageParameters(bytes);
        applyParameters(std::get<StagedParameters>(std::move(staged)), doc);
        benchmark::DoNotOptimize(doc.OutlinePointCount);
    }
}
BENCHMARK(ReadDefaultDesign)->Unit(benchmark::kMicrosecond);

static void SaveSameBytes(benchmark::State& state)
{
    const QTemporaryDir dir;
    const QByteArray bytes = parameterFileBytes(SealDocument());
    for (auto _ : state) {
        // QSaveFile writes to a temporary file and commit replaces copy.t80, the same path each
        // iteration, so this is the cost of a safe save of identical bytes.
        QSaveFile file(dir.filePath(QStringLiteral("copy.t80")));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        benchmark::DoNotOptimize(file.commit());
    }
}
BENCHMARK(SaveSameBytes)->Unit(benchmark::kMicrosecond);

static void SaveDefaultDesign(benchmark::State& state)
{
    const QTemporaryDir dir;
    const SealDocument doc;
    QString error;
    // Overwrites seal.t80 on each iteration; the error text is left unread.
    for (auto _ : state)
        benchmark::DoNotOptimize(saveParameterFile(dir.filePath(QStringLiteral("seal.t80")), doc, &error));
}
BENCHMARK(SaveDefaultDesign)->Unit(benchmark::kMicrosecond);

static void ReadSameBytes(benchmark::State& state)
{
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("seal.t80"));
    QString error;
    // Saved once before the loop, so only opening and reading the whole file is timed, as the
    // baseline for OpenDefaultDesign.
    saveParameterFile(path, SealDocument(), &error);
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        QByteArray bytes = file.readAll();
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(ReadSameBytes)->Unit(benchmark::kMicrosecond);

static void OpenDefaultDesign(benchmark::State& state)
{
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("seal.t80"));
    SealDocument doc;
    QString error;
    saveParameterFile(path, doc, &error);
    // Opens the file into the same document it was saved from on each iteration.
    for (auto _ : state)
        benchmark::DoNotOptimize(openParameterFile(path, doc, &error));
}
BENCHMARK(OpenDefaultDesign)->Unit(benchmark::kMicrosecond);
