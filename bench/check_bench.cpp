// The design check at its resolution of 2800 pixels beside the render of the
// same design at that size, which the check does first: the start-up design,
// and the same with text along the outline and in the centre. Both run on
// one thread; the times are the whole process's CPU.

#include "check/design_check.h"
#include "document/seal_document.h"
#include "render/renderer.h"

#include <QTextDocument>
#include <benchmark/benchmark.h>

using namespace tesmo;

namespace {

// Design 0: the start-up design; design 1: the same with texts.
void makeDesign(SealDocument& doc, int design)
{
    if (design == 0)
        return;
    doc.UpperText->setPlainText(QStringLiteral("ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ"));
    doc.LowerText->setPlainText(QStringLiteral("* МОСКВА *"));
    doc.CentreText->setPlainText(QStringLiteral("ООО «ТЕСМО»\nОГРН 1234567890123"));
}

} // namespace

static void RenderAtCheckSize(benchmark::State& state)
{
    SealDocument doc;
    makeDesign(doc, int(state.range(0)));
    QImage image(CheckSizePx, CheckSizePx, QImage::Format_RGB32);
    for (auto _ : state) {
        preview(doc, image, {.create = true});
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(RenderAtCheckSize)->Arg(0)->Arg(1)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// Arguments: the design, and the rules (0 the maker's, 1 ГОСТ Р 51511).
static void CheckDesign(benchmark::State& state)
{
    SealDocument doc;
    makeDesign(doc, int(state.range(0)));
    const CheckRules rules = state.range(1) == 0 ? makerRules() : gostRules();
    for (auto _ : state) {
        const DesignCheck check = checkDesign(doc, rules);
        benchmark::DoNotOptimize(check.findings.data());
    }
}
BENCHMARK(CheckDesign)
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
