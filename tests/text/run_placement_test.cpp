#include "text/run_placement.h"

#include <gtest/gtest.h>

#include <vector>

namespace tesmo {
namespace {

constexpr int Last = 1000;
constexpr double PathMm = 100.0; // ten samples per millimetre

std::vector<double> equalWidths(int n, double width)
{
    return std::vector<double>(size_t(n), width);
}

TEST(RunPlacement, UpperTextAloneOnAnOvalSpreadsEvenlyFromTheBottomPoint)
{
    const TextStretches stretches = ovalStretches(Last, PathMm, 30.0, 0.0, true);
    EXPECT_EQ(stretches.upper.from, 0);
    EXPECT_EQ(stretches.upper.to, Last);

    // Not edge to edge: the first character is centred on the bottom point
    // and the seam gets the same spacing as the rest.
    RunSpacing spacing;
    const std::vector<int> samples = runSamples(equalWidths(10, 3.0), stretches.upper, Last, PathMm, spacing);
    ASSERT_EQ(samples.size(), 10u);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(samples[size_t(i)], 100 * i) << i;
}

TEST(RunPlacement, WithoutAutoDistributeASingleTextIsCentredOnTheTopMovedBackByHalfACharacter)
{
    // 4 characters of 2.5 mm with 1 mm between them: 13 mm, 130 samples.
    const TextStretches stretches = ovalStretches(Last, PathMm, 10.0, 0.0, false);
    EXPECT_EQ(stretches.upper.from, 450);
    EXPECT_EQ(stretches.upper.to, 550);

    RunSpacing spacing;
    spacing.autoDistribute = false;
    spacing.gapMm = 1.0;
    const std::vector<int> samples = runSamples(equalWidths(4, 2.5), stretches.upper, Last, PathMm, spacing);
    // The stretch becomes 435..565; the characters share it by width, the
    // first centred on its start instead of starting there.
    EXPECT_EQ(samples, (std::vector<int>{435, 467, 500, 533}));

    spacing.edgeToEdge = true;
    EXPECT_EQ(runSamples(equalWidths(4, 2.5), stretches.upper, Last, PathMm, spacing),
              (std::vector<int>{451, 484, 516, 549}));
}

TEST(RunPlacement, UpperAndLowerSharesOfAnOvalMeet)
{
    for (const auto& [upper, lower] : std::vector<std::pair<double, double>>{{30, 10}, {10, 30}, {7, 7}}) {
        const TextStretches s = ovalStretches(Last, PathMm, upper, lower, true);
        EXPECT_EQ(s.lower.from, s.upper.from) << upper << " " << lower;
        EXPECT_EQ(s.lower.to + Last, s.upper.to) << upper << " " << lower;
        EXPECT_NEAR(double(s.lower.from - s.lower.to) / Last, lower / (upper + lower), 0.002);
    }
}

TEST(RunPlacement, LowerTextCrossingTheBottomPointWrapsToTheEndOfThePath)
{
    const TextStretches s = ovalStretches(Last, PathMm, 0.0, 10.0, false);
    EXPECT_EQ(s.lower.from, 50);
    EXPECT_EQ(s.lower.to, -50);

    RunSpacing spacing;
    spacing.edgeToEdge = true;
    const std::vector<int> samples = runSamples(equalWidths(4, 2.5), s.lower, Last, PathMm, spacing);
    EXPECT_EQ(samples, (std::vector<int>{38, 12, 988, 962}));
}

TEST(RunPlacement, ShiftMovesByItsShareOfTheSamples)
{
    RunSpacing spacing;
    spacing.edgeToEdge = true;
    const Stretch stretch{100, 300};
    const std::vector<double> widths = equalWidths(4, 1.0);
    const std::vector<int> base = runSamples(widths, stretch, Last, PathMm, spacing);
    EXPECT_EQ(base, (std::vector<int>{125, 175, 225, 275}));

    const struct {
        int shiftPct;
        std::vector<int> expected;
    } cases[] = {
        {50, {625, 675, 725, 775}},
        {-50, {625, 675, 725, 775}}, // half a turn either way
        {100, base},
        {-100, base},
        {25, {375, 425, 475, 525}},
        {-25, {875, 925, 975, 25}}, // wraps past the start of the path
    };
    for (const auto& c : cases) {
        spacing.shiftPct = c.shiftPct;
        EXPECT_EQ(runSamples(widths, stretch, Last, PathMm, spacing), c.expected) << c.shiftPct;
    }
}

TEST(RunPlacement, IndicesStayOnThePath)
{
    RunSpacing spacing;
    spacing.edgeToEdge = true;
    // A stretch ending exactly on the last sample keeps it; beyond, it wraps.
    EXPECT_EQ(runSamples({2.0}, {Last - 20, Last + 20}, Last, PathMm, spacing), std::vector<int>{Last});
    EXPECT_EQ(runSamples({2.0}, {Last, Last + 40}, Last, PathMm, spacing), std::vector<int>{20});
    EXPECT_EQ(runSamples({2.0}, {-3 * Last - 40, -3 * Last}, Last, PathMm, spacing), std::vector<int>{980});

    // A path of one sample puts everything there; one of none places nothing.
    EXPECT_EQ(runSamples(equalWidths(3, 1.0), {0, 0}, 0, 0.01, spacing), (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(runSamples(equalWidths(3, 1.0), {0, 10}, -1, 0.0, spacing).empty());
    EXPECT_TRUE(runSamples({}, {0, 10}, Last, PathMm, spacing).empty());

    // Characters without width all land on the start of the stretch.
    EXPECT_EQ(runSamples(equalWidths(3, 0.0), {10, 90}, Last, PathMm, spacing),
              (std::vector<int>{10, 10, 10}));
}

TEST(RunPlacement, PolygonSharesFollowTheTextLengths)
{
    const struct {
        double upper, lower;
        bool hasUpper, hasLower;
        Stretch expectedUpper, expectedLower;
    } cases[] = {
        {30, 10, true, true, {0, 750}, {Last, 750}},
        {30, 0, true, false, {0, Last}, {Last, Last}},
        {0, 10, false, true, {0, 0}, {Last, 0}},
        {0, 0, true, true, {0, 0}, {Last, 0}}, // no length at all: no share is not a number
    };
    for (const auto& c : cases) {
        const TextStretches s = polygonStretches(Last, c.upper, c.lower, c.hasUpper, c.hasLower);
        EXPECT_EQ(s.upper.from, c.expectedUpper.from) << c.upper << " " << c.lower;
        EXPECT_EQ(s.upper.to, c.expectedUpper.to) << c.upper << " " << c.lower;
        EXPECT_EQ(s.lower.from, c.expectedLower.from) << c.upper << " " << c.lower;
        EXPECT_EQ(s.lower.to, c.expectedLower.to) << c.upper << " " << c.lower;
    }
}

TEST(RunPlacement, ProductsComeBeforeTheDivision)
{
    // Worked by hand: each exact value below is a half, which rounds to the
    // even neighbour. Dividing first lands a hair below or above it.
    RunSpacing spacing;
    spacing.edgeToEdge = true;
    // Characters of 0.3 and 0.9 mm over 100 samples: the second is centred
    // at 0.75 mm of 1.2, 0.75 x 100 / 1.2 = 62.5.
    EXPECT_EQ(runSamples({0.3, 0.9}, {0, 100}, Last, PathMm, spacing)[1], 62);
    // The upper share of a polygon of 250 samples: 250 x 0.3 / 0.4 = 187.5.
    EXPECT_EQ(polygonStretches(250, 0.3, 0.1, true, true).upper.to, 188);
}

} // namespace
} // namespace tesmo
