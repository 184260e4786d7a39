#include "canvas/render_state.h"

#include "qstring_printer.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace tesmo;

namespace {

struct Shown : ProgressSink {
    QStringList texts;
    void showProgress(const QString& text) override { texts << text; }
};

} // namespace

TEST(RenderState, ProgressOfHugeCountsStaysWithinNoughtAndAHundred)
{
    // Counts beyond 32 bits (an absurd picture band), and steps that
    // overshoot the total, still show 0..100 in whole steps.
    constexpr qint64 Huge = 4'000'000'000'000'000'000; // near the 64-bit limit
    Shown shown;
    RenderState state;
    state.RenderCreate = true;
    state.Progress = &shown;
    state.ProgressPrefix = QStringLiteral("Наложение рамки: ");
    state.startProgress(Huge);
    state.stepProgress(Huge / 4);
    state.stepProgress(Huge / 4);
    state.stepProgress(Huge); // beyond the total
    EXPECT_EQ(shown.texts,
              (QStringList{"Наложение рамки: 25%", "Наложение рамки: 50%", "Наложение рамки: 100%"}));
}
