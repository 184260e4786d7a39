#include "path_sampling.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace tesmo {

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double PathStepMm = 0.01;    // sample spacing along a polygonal path
constexpr double OvalStepRad = 0.0001; // parameter step of the oval walk

// A polygonal path holds at most 10 m of samples (24 MB). The path of an
// outline typed longer, which reaches far beyond any picture, ends there:
// its text is laid along that part, and memory and time stay bounded.
constexpr size_t MaxPathSamples = 1000001;

struct UnitPoint {
    double cos, sin;
};

// The points of the unit circle that the oval walk visits: cos and sin of
// θ + π/2 for θ = 0, 0.0001, 0.0002, ... below 2π, θ summed step by step.
// They are the same for every oval, so they are worked out once.
const std::vector<UnitPoint>& ovalWalk()
{
    static const std::vector<UnitPoint> points = [] {
        std::vector<UnitPoint> result;
        double theta = 0.0;
        do {
            result.push_back({std::cos(theta + Pi / 2), std::sin(theta + Pi / 2)});
            theta += OvalStepRad;
        } while (theta < 2 * Pi);
        return result;
    }();
    return points;
}

// Appends the samples of one segment to the path and adds its length.
// A segment of zero length adds nothing (its samples would divide by zero).
void appendSegmentSamples(const OutlineSegment& s, bool backward, TextPathState& path)
{
    const double length = std::hypot(s.X2 - s.X1, s.Y2 - s.Y1);
    if (length == 0.0)
        return;

    // Upright text reads at right angles to the way toward the centre.
    const PointMm inward = getp(s.X1, s.Y1, s.X2, s.Y2, 1.0);
    const double angle = geta(s.X1, s.Y1, inward.X, inward.Y) + Pi / 2;

    double t = 0.0;
    do {
        if (path.TextPath.size() == MaxPathSamples) {
            path.TextPathLengthMm += t; // the part the samples cover
            return;
        }
        t += PathStepMm;
        const double along = backward ? length - t : t;
        path.TextPath.push_back(
            {angle, s.X1 + (s.X2 - s.X1) * along / length, s.Y1 + (s.Y2 - s.Y1) * along / length});
    } while (t + PathStepMm < length);
    path.TextPathLengthMm += length;
}

} // namespace

PointMm getp(double x1, double y1, double x2, double y2, double d)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    double length = std::sqrt(dx * dx + dy * dy);
    if (length == 0.0)
        length = 1.0; // both candidates are then the start point
    const PointMm p1{x1 - d * dy / length, y1 + d * dx / length};
    const PointMm p2{x1 + d * dy / length, y1 - d * dx / length};
    const double s1 = p1.X * p1.X + p1.Y * p1.Y;
    const double s2 = p2.X * p2.X + p2.Y * p2.Y;
    if (d > 0)
        return s1 < s2 ? p1 : p2;
    return s1 > s2 ? p1 : p2;
}

std::optional<PointMm> getsec(double a1, double a2, double a3, double a4, double a5, double a6, double a7,
                              double a8)
{
    const double dx1 = a3 - a1, dy1 = a4 - a2;
    const double dx2 = a7 - a5, dy2 = a8 - a6;
    // Parallel lines (or a line given by one point) have no single crossing;
    // the formula below would divide by zero or by rounding noise.
    const double cross = dx1 * dy2 - dy1 * dx2;
    if (std::abs(cross) <= 1e-9 * std::hypot(dx1, dy1) * std::hypot(dx2, dy2))
        return std::nullopt;

    // Each line is the set of points with dx * Y - dy * X = c.
    const double c1 = a2 * dx1 - a1 * dy1;
    const double c2 = a6 * dx2 - a5 * dy2;
    PointMm p;
    if (std::abs(dx1) > 0.000001) {
        p.X = (c2 - dx2 * c1 / dx1) / (dx2 * dy1 / dx1 - dy2);
        p.Y = (c1 + dy1 * p.X) / dx1;
    } else {
        p.Y = (c2 - dy2 * c1 / dy1) / (dx2 - dx1 * dy2 / dy1);
        p.X = (dx1 * p.Y - c1) / dy1;
    }
    if (!std::isfinite(p.X) || !std::isfinite(p.Y))
        return std::nullopt;
    return p;
}

void getline(std::span<const OutlineSegment> segments, int count, bool unjoined, double d,
             SegmentList& result)
{
    result.assign(size_t(std::max(count, 0)) + 2, OutlineSegment{});
    if (count <= 0)
        return;

    // Entry 0 repeats the last segment and entry count + 1 the first, so that
    // the join of the last and the first is met at i = 0 and at i = count.
    SegmentList ring(segments.begin(), segments.begin() + count + 1);
    ring[0] = segments[size_t(count)];
    ring.push_back(segments[1]);

    for (int i = 0; i <= count; ++i) {
        const OutlineSegment& s = ring[size_t(i)];
        const OutlineSegment& t = ring[size_t(i) + 1];
        const PointMm a = getp(s.X1, s.Y1, s.X2, s.Y2, d);
        const PointMm b = getp(s.X2, s.Y2, s.X1, s.Y1, d);
        const PointMm c = getp(t.X1, t.Y1, t.X2, t.Y2, d);
        const PointMm e = getp(t.X2, t.Y2, t.X1, t.Y1, d);

        PointMm end = b, start = c;
        const bool touching = std::abs(s.X2 - t.X1) + std::abs(s.Y2 - t.Y1) < 0.0001;
        if (touching && !unjoined) {
            if (const std::optional<PointMm> j = getsec(a.X, a.Y, b.X, b.Y, c.X, c.Y, e.X, e.Y))
                end = start = *j;
        }
        result[size_t(i)].X2 = end.X;
        result[size_t(i)].Y2 = end.Y;
        result[size_t(i) + 1].X1 = start.X;
        result[size_t(i) + 1].Y1 = start.Y;
    }
}

double geta(double x1, double y1, double x2, double y2)
{
    const double dx = x1 - x2;
    const double dy = y1 - y2;
    double a = std::abs(dx) < 0.000001 ? Pi / 2 : std::atan(std::abs(dy / dx));
    if (std::abs(dy) < 0.000001)
        a = 0.0;
    if (dx < 0)
        a = Pi - a;
    if (dy < 0)
        a = 2 * Pi - a;
    return -a - Pi;
}

void samplepoly(std::span<const OutlineSegment> outline, int count, double d, TextPathState& path)
{
    getline(outline, count, false, d, path.InsetSegments);
    path.TextPath.clear();
    path.TextPathLengthMm = 0.0;
    for (int i = 1; i <= count; ++i)
        appendSegmentSamples(path.InsetSegments[size_t(i)], false, path);
}

void sampleside(int i, bool backward, TextPathState& path)
{
    path.TextPath.clear();
    path.TextPathLengthMm = 0.0;
    appendSegmentSamples(path.InsetSegments[size_t(i)], backward, path);
}

void sampleoval(double halfWidthMm, double halfHeightMm, double d, TextPathState& path)
{
    const double a = halfWidthMm - d;
    const double b = halfHeightMm - d;
    const double step = Pi * halfWidthMm * halfHeightMm / 20000.0;

    path.TextPath.clear();
    path.TextPathLengthMm = 0.0;
    PointMm current{0.0, b};
    PointMm pending{0.0, b};
    double walked = 0.0;
    for (const UnitPoint& unit : ovalWalk()) {
        const PointMm previous = current;
        current = {unit.cos * a, unit.sin * b};
        // A plain root of the squares: the steps are tiny and never
        // overflow, and hypot's extra care costs more than the whole walk.
        const double dx = current.X - previous.X, dy = current.Y - previous.Y;
        walked += std::sqrt(dx * dx + dy * dy);
        if (walked >= step) {
            path.TextPathLengthMm += walked;
            walked = 0.0;
            path.TextPath.push_back({0.0, pending.X, pending.Y});
            pending = previous;
        }
    }
    path.TextPathLengthMm += walked;

    // Each sample reads along the chord from its predecessor to its successor.
    std::vector<PathPoint>& samples = path.TextPath;
    const size_t n = samples.size();
    for (size_t i = 0; i < n; ++i) {
        const PathPoint& before = samples[i == 0 ? n - 1 : i - 1];
        const PathPoint& after = samples[i + 1 == n ? 0 : i + 1];
        samples[i].Angle = geta(before.X, before.Y, after.X, after.Y);
    }
}

} // namespace tesmo
