// Splitting a line of 40 words over the 20 sides of a regular polygon. Trying
// every assignment would score C(39, 19), about 6.9e10, of them; the reference
// below scores one, so its time multiplied by that count is what an
// exhaustive search would take.

#include "text/side_split.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <random>

using namespace tesmo;

namespace {

constexpr int WordCount = 40;
constexpr int SideCount = 20;

// 40 words of 3 to 9 characters, one space apart, characters 1.5 to 3 mm wide.
SplitRun fortyWords()
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> letters(3, 9);
    std::uniform_real_distribution<double> width(1.5, 3.0);
    SplitRun run;
    for (int word = 0; word < WordCount; ++word) {
        if (word > 0) {
            run.isSpace.push_back(true);
            run.widths.push_back(1.0);
        }
        for (int i = letters(random); i > 0; --i) {
            run.isSpace.push_back(false);
            run.widths.push_back(width(random));
        }
    }
    return run;
}

// The sides of a regular 20-gon of circumradius 17 mm, slightly uneven as
// the sides of an inset outline measured in pixels would be.
std::vector<double> polygonSides()
{
    std::vector<double> sides;
    for (int i = 0; i < SideCount; ++i)
        sides.push_back(2 * 17.0 * std::sin(std::numbers::pi / SideCount) + 0.01 * (i % 3));
    return sides;
}

std::vector<double> groupWidthsOf(const SplitRun& run)
{
    std::vector<double> widths;
    for (const WordGroup& group : wordGroups(run))
        widths.push_back(group.width);
    return widths;
}

std::vector<int> allSides()
{
    std::vector<int> sides;
    for (int s = 1; s <= SideCount; ++s)
        sides.push_back(s);
    return sides;
}

void splitFortyWordsOverTwentySides(benchmark::State& state)
{
    const SplitRun run = fortyWords();
    const std::vector<double> lengths = polygonSides();
    const std::vector<int> sides = allSides();
    for (auto _ : state)
        benchmark::DoNotOptimize(putOnSides(run, sides, lengths));
}
BENCHMARK(splitFortyWordsOverTwentySides)->Unit(benchmark::kMicrosecond);

void bestcutFortyGroupsTwentySides(benchmark::State& state)
{
    const std::vector<double> groups = groupWidthsOf(fortyWords());
    const std::vector<double> lengths = polygonSides();
    for (auto _ : state)
        benchmark::DoNotOptimize(bestcut(groups, lengths));
}
BENCHMARK(bestcutFortyGroupsTwentySides)->Unit(benchmark::kMicrosecond);

// Reference: the score of one assignment (two words a side).
void scoreOneAssignment(benchmark::State& state)
{
    const std::vector<double> groups = groupWidthsOf(fortyWords());
    const std::vector<double> lengths = polygonSides();
    std::vector<int> cuts;
    for (int r = 1; r <= SideCount; ++r)
        cuts.push_back(2 * r);
    for (auto _ : state)
        benchmark::DoNotOptimize(assignmentScore(groups, lengths, cuts));
    state.counters["exhaustive_assignments"] = std::round(
        std::exp(std::lgamma(WordCount) - std::lgamma(SideCount) - std::lgamma(WordCount - SideCount + 1)));
}
BENCHMARK(scoreOneAssignment)->Unit(benchmark::kMicrosecond);

} // namespace
