/*
 * Checks the geometry that turns a seal outline into a sampled text path: the perpendicular point
 * beside a segment (getp), the angle of travel (geta), the crossing of two lines (getsec), moving
 * every side of an outline inward or outward with or without mitred joins (getline), and sampling
 * moved polygons, single sides and ovals into a TextPathState (samplepoly, sampleside,
 * sampleoval). Outlines are passed in the slotted layout, sides in 1..n with slots 0 and n + 1
 * empty, and the moved list comes back in the same layout. The sampling tests pin the step of
 * about 0.01 mm per sample, the start just past each side's start, the per-side angles, the
 * accumulated length and the caps on very long outlines.
 */
#include "geometry/path_sampling.h"
#include "outlines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace tesmo;
using frame_test::polygonSlots;
using frame_test::rectangleSlots;

namespace {

constexpr double Pi = std::numbers::pi;

// Used to prove that degenerate joins (collinear, repeated or reversed points) never produce NaN
// or infinite coordinates.
bool finite(const OutlineSegment& s)
{
    return std::isfinite(s.X1) && std::isfinite(s.Y1) && std::isfinite(s.X2) && std::isfinite(s.Y2);
}

// Euclidean length of a segment; unjoined moved sides must keep the length of the side they came
// from.
double length(const OutlineSegment& s)
{
    return std::hypot(s.X2 - s.X1, s.Y2 - s.Y1);
}

} // namespace

// "Inward" means toward the origin: from (10, -5) on a vertical side, d = 1 gives x 9 and d = -1
// gives x 11. A zero-length segment or d = 0 returns the start point unchanged.
TEST(Getp, PicksThePerpendicularPointBySide)
{
    struct Case {
        const char* what;
        double x1, y1, x2, y2, d;
        double x, y;
    };
    const Case cases[] = {
        {"zero length, inward", 3, 4, 3, 4, 2.0, 3, 4},
        {"zero length, outward", 3, 4, 3, 4, -1.0, 3, 4},
        {"distance 0", 5, 0, 5, 10, 0.0, 5, 0},
        {"inward is toward the centre", 10, -5, 10, 5, 1.0, 9, -5},
        {"outward is away from it", 10, -5, 10, 5, -1.0, 11, -5},
        {"inward from the other end", 10, 5, 10, -5, 1.0, 9, 5},
        // Both candidates equally far from the centre: (x1 + d dy / len, y1 - d dx / len).
        {"equidistant, d > 0", 0, 0, 1, 0, 1.0, 0, -1},
        {"equidistant, d < 0", 0, 0, 1, 0, -1.0, 0, 1},
    };
    // The message carries the case name, so a failure says which side rule broke.
    for (const Case& c : cases) {
        const PointMm p = getp(c.x1, c.y1, c.x2, c.y2, c.d);
        EXPECT_DOUBLE_EQ(p.X, c.x) << c.what;
        EXPECT_DOUBLE_EQ(p.Y, c.y) << c.what;
    }
}

// Each expected value is the y-up angle of travel moved down by one whole turn (right 0 becomes
// -2π, up π/2 becomes -3π/2), with screen y growing downward; no travel gives the -π end of the
// range, the same as left.
TEST(Geta, GivesTheUpwardAngleOfTravelBetweenMinusThreePiAndMinusPi)
{
    struct Case {
        const char* what;
        double x2, y2;
        double angle;
    };
    const Case cases[] = {
        {"no travel", 0, 0, -Pi},
        {"right", 1, 0, -2 * Pi},
        {"down on the screen", 0, 1, -5 * Pi / 2},
        {"up on the screen", 0, -1, -3 * Pi / 2},
        {"left", -1, 0, -Pi},
        {"up and right", 1, -1, -7 * Pi / 4},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(geta(0, 0, c.x2, c.y2), c.angle, 1e-12) << c.what;
}

TEST(Getsec, CrossesTwoLinesOrReportsThatThereIsNoSingleCrossing)
{
    // The segment y = 1 from x 0 to 2 against x = 1 from y 0 to 5; the order of the two lines must
    // not change the crossing (1, 1).
    const std::optional<PointMm> horizontalFirst = getsec(0, 1, 2, 1, 1, 0, 1, 5);
    ASSERT_TRUE(horizontalFirst);
    EXPECT_NEAR(horizontalFirst->X, 1, 1e-12);
    EXPECT_NEAR(horizontalFirst->Y, 1, 1e-12);

    const std::optional<PointMm> verticalFirst = getsec(1, 0, 1, 5, 0, 1, 2, 1);
    ASSERT_TRUE(verticalFirst);
    EXPECT_NEAR(verticalFirst->X, 1, 1e-12);
    EXPECT_NEAR(verticalFirst->Y, 1, 1e-12);

    // Every case without exactly one crossing, parallel, collinear or with a one-point line, must
    // give an empty optional rather than a point.
    EXPECT_FALSE(getsec(0, 0, 1, 1, 0, 1, 2, 3)) << "parallel lines";
    EXPECT_FALSE(getsec(0, 0, 3, 4, 3, 4, 6, 8)) << "one line continuing the other";
    EXPECT_FALSE(getsec(2, 2, 2, 2, 0, 1, 2, 1)) << "a first line of one point";
    EXPECT_FALSE(getsec(0, 1, 2, 1, 5, 5, 5, 5)) << "a second line of one point";
}

TEST(Getline, MitredJoinsCloseEveryCornerOfASquare)
{
    // Half sizes 10 give corners at ±10, so moving each side 1 mm inward puts the mitred corners
    // at ±9.
    const std::vector<OutlineSegment> square = rectangleSlots(10, 10);
    SegmentList moved;
    getline(square, 4, false, 1.0, moved);
    // Six entries: the four moved sides plus the two empty slots of the layout.
    ASSERT_EQ(moved.size(), 6u);
    const OutlineSegment expected[] = {{-9, -9, 9, -9}, {9, -9, 9, 9}, {9, 9, -9, 9}, {-9, 9, -9, -9}};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_NEAR(moved[k].X1, expected[k - 1].X1, 1e-9) << k;
        EXPECT_NEAR(moved[k].Y1, expected[k - 1].Y1, 1e-9) << k;
        EXPECT_NEAR(moved[k].X2, expected[k - 1].X2, 1e-9) << k;
        EXPECT_NEAR(moved[k].Y2, expected[k - 1].Y2, 1e-9) << k;
    }
    EXPECT_EQ(square[1].X1, -10) << "the input is not changed";
}

// Without joins every side is only shifted, so it keeps its 20 mm; the moved top side ends at (10,
// -9) and the moved right side starts at (9, -10), a gap of √2, and outward the same √2 appears
// between (10, -11) and (11, -10).
TEST(Getline, UnjoinedSegmentsMoveByThemselves)
{
    const std::vector<OutlineSegment> square = rectangleSlots(10, 10);
    struct Case {
        double d;
        double cornerGap; // from the end of one moved side to the start of the next
    };
    for (const Case c : {Case{1.0, std::sqrt(2.0)}, Case{-1.0, std::sqrt(2.0)}}) {
        SegmentList moved;
        getline(square, 4, true, c.d, moved);
        for (int k = 1; k <= 4; ++k) {
            EXPECT_NEAR(length(moved[k]), 20, 1e-9) << "d " << c.d << " side " << k;
            // k % 4 + 1 wraps side 4 around to side 1, so the closing corner is checked too.
            const OutlineSegment& next = moved[k % 4 + 1];
            EXPECT_NEAR(std::hypot(next.X1 - moved[k].X2, next.Y1 - moved[k].Y2), c.cornerGap, 1e-9);
        }
        // Inward the sides cross near the corners, outward they leave gaps.
        EXPECT_NEAR(moved[1].Y1, c.d > 0 ? -9 : -11, 1e-9);
    }
}

// The join tolerance lies between the two gaps: 0.001 leaves the sides apart, 0.00005 joins them.
TEST(Getline, JoinsOnlySegmentsThatTouch)
{
    // The second segment starts `gap` (in |dx| + |dy|) to the right of the first one's end.
    for (const double gap : {0.001, 0.00005}) {
        const std::vector<OutlineSegment> open = {{}, {-10, -10, 10, -10}, {10 + gap, -10, 10 + gap, 10}, {}};
        SegmentList moved;
        getline(open, 2, false, 1.0, moved);
        const bool joined = gap < 0.0001;
        // Joined, the top side's end is moved to the crossing (9 + gap, -9); unjoined it keeps x
        // 10, and the right side starts at its plain moved point (9 + gap, -10).
        EXPECT_NEAR(moved[1].X2, joined ? 9 + gap : 10, 1e-9) << gap;
        EXPECT_NEAR(moved[1].Y2, -9, 1e-9) << gap;
        EXPECT_NEAR(moved[2].X1, 9 + gap, 1e-9) << gap;
        EXPECT_NEAR(moved[2].Y1, joined ? -9 : -10, 1e-9) << gap;
    }
}

TEST(Getline, DegenerateJoinsStayFiniteAndCollinearJoinsStayClosed)
{
    struct Case {
        const char* what;
        std::vector<OutlineSegment> segments;
    };
    const Case cases[] = {
        {"collinear neighbours", {{}, {-10, 5, 0, 5}, {0, 5, 10, 5}, {10, 5, 0, -10}, {0, -10, -10, 5}, {}}},
        {"slanted collinear neighbours",
         {{}, {-3, -4, 0, 0}, {0, 0, 3, 4}, {3, 4, -3, 4}, {-3, 4, -3, -4}, {}}},
        {"a repeated point",
         {{}, {-10, -10, 10, -10}, {10, -10, 10, -10}, {10, -10, 0, 10}, {0, 10, -10, -10}, {}}},
        {"a spike back along itself",
         {{}, {-10, 0, 10, 0}, {10, 0, -5, 0}, {-5, 0, 0, 10}, {0, 10, -10, 0}, {}}},
    };
    for (const Case& c : cases) {
        // Two fewer than the list size, for the empty slots 0 and n + 1.
        const int count = int(c.segments.size()) - 2;
        for (const bool unjoined : {false, true}) {
            SegmentList moved;
            getline(c.segments, count, unjoined, 1.0, moved);
            for (int k = 1; k <= count; ++k)
                EXPECT_TRUE(finite(moved[k])) << c.what << " side " << k;
        }
    }
    // Collinear neighbours have no single crossing, yet the mitred join must still leave the first
    // side's end on the second side's start, on the line y = 5 moved inward to y = 4.
    SegmentList moved;
    getline(cases[0].segments, 4, false, 1.0, moved);
    EXPECT_NEAR(moved[1].X2, moved[2].X1, 1e-12);
    EXPECT_NEAR(moved[1].Y2, moved[2].Y1, 1e-12);
    EXPECT_NEAR(moved[1].Y2, 4, 1e-12);
}

TEST(Samplepoly, SamplesEachMovedSideFromJustAfterItsStart)
{
    const std::vector<OutlineSegment> square = rectangleSlots(10, 10);
    TextPathState path;
    samplepoly(square, 4, 1.0, path);

    // The square moved 1 mm inward has four sides of 18 mm, 72 mm in all.
    EXPECT_NEAR(path.TextPathLengthMm, 72, 1e-9);
    // About 100 samples a millimetre: 1799 or 1800 per 18 mm side.
    EXPECT_GE(path.TextPathLast() + 1, 4 * 1799);
    // TextPathLast() is the index of the last sample, so one more is the count; 18 mm at 0.01 mm
    // gives 1800 per side, one fewer when the end is not reached.
    EXPECT_LE(path.TextPathLast() + 1, 4 * 1800);
    // The first sample is one 0.01 mm step past the moved top-left corner (-9, -9), not the corner
    // itself.
    EXPECT_NEAR(path.TextPath[0].X, -8.99, 1e-9);
    EXPECT_NEAR(path.TextPath[0].Y, -9, 1e-9);
    // InsetSegments keeps the moved sides in the slotted layout; side 3, the bottom, starts at the
    // corner (9, 9).
    EXPECT_NEAR(path.InsetSegments[3].X1, 9, 1e-9);

    // Each side reads at right angles to the way toward the centre.
    struct Side {
        const char* what;
        double x, y;
        double angle;
    };
    const Side sides[] = {
        {"top, going right", 0, -9, -2 * Pi},
        {"right, going down", 9, 0, -Pi / 2},
        {"bottom, going left", 0, 9, -Pi},
        {"left, going up", -9, 0, -3 * Pi / 2},
    };
    // Every sample within 0.006 mm of a side's midpoint must carry the same angle to 1e-12, so the
    // angle stays constant along each side.
    for (const Side& side : sides) {
        bool found = false;
        for (const PathPoint& p : path.TextPath) {
            if (std::abs(p.X - side.x) < 0.006 && std::abs(p.Y - side.y) < 0.006) {
                EXPECT_NEAR(p.Angle, side.angle, 1e-12) << side.what;
                found = true;
            }
        }
        EXPECT_TRUE(found) << side.what;
    }
}

TEST(Samplepoly, SkipsAZeroLengthSideAndGivesAShortSideOneSample)
{
    std::vector<OutlineSegment> withRepeat = {{},
                                              {-10, -10, 10, -10},
                                              {10, -10, 10, -10},
                                              {10, -10, 10, 10},
                                              {10, 10, -10, 10},
                                              {-10, 10, -10, -10},
                                              {}};
    TextPathState repeated;
    // Five sides, one of them of zero length at (10, -10), moved by 0.5 mm.
    samplepoly(withRepeat, 5, 0.5, repeated);
    // The joins at the repeated point stay open: the top side keeps its
    // moved end (10, -9.5), the right side its moved start (9.5, -10).
    EXPECT_NEAR(repeated.TextPathLengthMm, 19.5 + 19.5 + 19 + 19, 1e-9);
    // The zero-length side must not put a NaN into any position or angle.
    for (size_t i = 0; i < repeated.TextPath.size(); ++i)
        ASSERT_TRUE(std::isfinite(repeated.TextPath[i].X) && std::isfinite(repeated.TextPath[i].Angle)) << i;

    // A side of 0.005 mm is shorter than one 0.01 mm step.
    const std::vector<OutlineSegment> shortSide = {{}, {0, -10, 0.005, -10}, {}};
    TextPathState path;
    path.InsetSegments = shortSide;
    // sampleside reads the side from InsetSegments, so setting them directly is enough here.
    sampleside(1, false, path);
    ASSERT_EQ(path.TextPathLast(), 0);
    // The single sample lies a full step from the start, at x 0.01, past the side's end at 0.005.
    EXPECT_NEAR(path.TextPath[0].X, 0.01, 1e-12) << "beyond the end of the side";
}

TEST(Sampleside, RunsBackwardWithTheSameAngles)
{
    TextPathState path;
    // With no inset the moved top side runs from (-10, -10) to (10, -10), 20 mm long.
    samplepoly(rectangleSlots(10, 10), 4, 0.0, path);
    sampleside(1, false, path);
    const std::vector<PathPoint> forward = path.TextPath;
    // The second call must replace the path, not append: same sample count and a length of 20 mm,
    // not 40 mm.
    sampleside(1, true, path);
    ASSERT_EQ(path.TextPath.size(), forward.size());
    EXPECT_NEAR(path.TextPathLengthMm, 20, 1e-9);
    // Backward, the first sample is one step before the side's end at x 10.
    EXPECT_NEAR(path.TextPath.front().X, 9.99, 1e-9);
    EXPECT_NEAR(path.TextPath.back().X, forward.front().X, 1e-6);
    for (size_t i = 0; i < forward.size(); ++i)
        ASSERT_EQ(path.TextPath[i].Angle, forward[i].Angle);
}

// The samples of an oval walk: each emission takes the first whole number
// of 0.0001 rad steps whose arc reaches the emission step.
double expectedOvalSamples(double outlineRadius, double radius)
{
    const double step = Pi * outlineRadius * outlineRadius / 20000;
    const double arcPerStep = radius * 0.0001;
    return 2 * Pi * radius / (std::ceil(step / arcPerStep) * arcPerStep);
}

// The difference of two angles, whole turns left out.
double turnDifference(double a, double b)
{
    return std::remainder(a - b, 2 * Pi);
}

TEST(Sampleoval, ACircleHasAbout40000OverRSamplesFromTheBottomClockwise)
{
    for (const double r : {5.0, 10.0, 19.0, 40.0}) {
        TextPathState path;
        sampleoval(r, r, 0.0, path);
        const int count = path.TextPathLast() + 1;
        // The count scales as 1/r because the step grows with the outline's area πr² while the
        // circumference grows only with r.
        EXPECT_NEAR(count, 40000 / r, 40000 / r * 0.02) << r;
        EXPECT_NEAR(count, expectedOvalSamples(r, r), 2) << r;
        EXPECT_NEAR(path.TextPathLengthMm, 2 * Pi * r, 2 * Pi * r * 1e-3) << r;
        EXPECT_DOUBLE_EQ(path.TextPath[0].X, 0) << r;
        // Screen y grows downward, so y = r is the bottom; reaching the left after a quarter and
        // the top after a half makes the walk clockwise on the screen.
        EXPECT_DOUBLE_EQ(path.TextPath[0].Y, r) << "sample 0 is at the bottom";
        const PathPoint& quarter = path.TextPath[path.TextPath.size() / 4];
        EXPECT_NEAR(quarter.X, -r, r * 0.01) << "leftmost after a quarter";
        const PathPoint& half = path.TextPath[path.TextPath.size() / 2];
        EXPECT_NEAR(half.Y, -r, r * 0.01) << "top after a half";
        EXPECT_NEAR(turnDifference(path.TextPath[0].Angle, -Pi), 0, 0.01) << "travelling left at the bottom";
        EXPECT_NEAR(turnDifference(half.Angle, 0), 0, 0.01) << "travelling right at the top";
    }
}

TEST(Sampleoval, TheStepComesFromTheOutlineNotFromTheInset)
{
    // Outline radius 20, sampled 10 mm inside: step = π·400/20000 ≈ 0.0628 mm, one angle step
    // covers 0.001 mm on radius 10, so 63 steps a sample and about 62.83/0.063 ≈ 997 samples.
    TextPathState inner;
    sampleoval(20, 20, 10.0, inner);
    EXPECT_NEAR(inner.TextPathLast() + 1, expectedOvalSamples(20, 10), 2);
    EXPECT_NEAR(inner.TextPathLengthMm, 2 * Pi * 10, 0.01);
}

TEST(Sampleoval, TinyOvalsStayWithinOneSamplePerStepOfTheWalk)
{
    // Radius 0 makes expectedOvalSamples divide by zero, so only the finite bound and finite
    // values are checked here.
    for (const double r : {0.0, 0.001, 0.05}) {
        TextPathState path;
        sampleoval(r, r, 0.0, path);
        // A full turn holds about 62832 walk steps of 0.0001 rad, so at most one sample per step
        // keeps the count at or below 62833.
        EXPECT_LE(path.TextPath.size(), 62833u) << r;
        for (const PathPoint& p : path.TextPath)
            ASSERT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.Angle)) << r;
    }
}

TEST(Samplepoly, ALongOutlineGrowsThePathBeyondAHundredThousandSamples)
{
    // A 996-gon of radius 200 is about 1257 mm around, over 125000 samples at 0.01 mm each.
    const std::vector<OutlineSegment> polygon = polygonSlots(996, 200);
    TextPathState path;
    samplepoly(polygon, 996, 0.0, path);
    EXPECT_GT(path.TextPathLast(), 100000);
    EXPECT_NEAR(path.TextPathLengthMm, 2 * Pi * 200, 0.2);
    // The last sample lies within about one step of the end of side 996, so the path reaches the
    // outline's end.
    EXPECT_NEAR(path.TextPath.back().X, polygon[996].X2, 0.011);
    EXPECT_NEAR(path.TextPath.back().Y, polygon[996].Y2, 0.011);
}

TEST(Samplepoly, AnAbsurdlyLongOutlineEndsItsPathAfterTenMetres)
{
    // Two sides of 2 km: sampled in full they would take 400 000 000 samples.
    const std::vector<OutlineSegment> rectangle = rectangleSlots(1e6, 5);
    TextPathState path;
    samplepoly(rectangle, 4, 0.0, path);
    // Sampling stops at index 1000000: 10000 mm at 0.01 mm a sample.
    EXPECT_EQ(path.TextPathLast(), 1000000);
    EXPECT_NEAR(path.TextPathLengthMm, 10000, 0.02) << "the length of the part sampled";
    // The sampled part runs along the top side from the top-left corner at x -1e6, so it ends
    // 10000 mm to the right of it.
    EXPECT_NEAR(path.TextPath.back().X, -1e6 + 10000, 0.02);
}
