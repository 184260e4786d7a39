#include "narrow_crossings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace tesmo {

namespace {

constexpr std::int16_t None = std::numeric_limits<std::int16_t>::min();

// The nearest unset pixel of every pixel (itself when unset), or None where
// the mask has no unset pixel at all.
struct NearestUnset {
    int width = 0;
    std::vector<std::int16_t> x;
    std::vector<std::int16_t> y;

    size_t at(int px, int py) const { return size_t(py) * size_t(width) + size_t(px); }
};

// The nearest unset pixel in each pixel's own column (row number, or None):
// a pass down and a pass up, row by row.
std::vector<std::int16_t> nearestInColumns(const BitMask& mask)
{
    const int w = mask.width;
    const int h = mask.height;
    std::vector<std::int16_t> rows(size_t(w) * size_t(h));
    std::vector<std::int16_t> above(size_t(w), mask.outside ? None : std::int16_t(-1));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!mask.bits[size_t(y) * size_t(w) + size_t(x)])
                above[size_t(x)] = std::int16_t(y);
            rows[size_t(y) * size_t(w) + size_t(x)] = above[size_t(x)];
        }
    std::vector<std::int16_t> below(size_t(w), mask.outside ? None : std::int16_t(h));
    for (int y = h - 1; y >= 0; --y)
        for (int x = 0; x < w; ++x) {
            const size_t i = size_t(y) * size_t(w) + size_t(x);
            if (!mask.bits[i])
                below[size_t(x)] = std::int16_t(y);
            const std::int16_t up = rows[i];
            const std::int16_t down = below[size_t(x)];
            if (down != None && (up == None || down - y < y - up))
                rows[i] = down;
        }
    return rows;
}

// A column's nearest unset pixel as seen from one row: the column, the row
// of that pixel, and the squared distance between the rows.
struct Site {
    int x = 0;
    int row = 0;
    double height = 0.0;
};

// The nearest of the sites for the pixels from..to of row y: the lower
// envelope of the parabolas (x - site)² + height (Felzenszwalb and
// Huttenlocher's method). Sites come in increasing x.
void nearestOfSites(const std::vector<Site>& sites, int y, int from, int to, NearestUnset& nearest,
                    std::vector<int>& hull, std::vector<double>& starts)
{
    hull.clear();
    starts.clear();
    for (int q = 0; q < int(sites.size()); ++q) {
        const double fq = sites[size_t(q)].height + double(sites[size_t(q)].x) * sites[size_t(q)].x;
        double s = -std::numeric_limits<double>::infinity();
        while (!hull.empty()) {
            const Site& v = sites[size_t(hull.back())];
            s = (fq - (v.height + double(v.x) * v.x)) / (2.0 * (sites[size_t(q)].x - v.x));
            if (s > starts.back())
                break;
            hull.pop_back();
            starts.pop_back();
        }
        starts.push_back(hull.empty() ? -std::numeric_limits<double>::infinity() : s);
        hull.push_back(q);
    }
    size_t j = 0;
    for (int x = from; x <= to; ++x) {
        while (j + 1 < hull.size() && starts[j + 1] <= x)
            ++j;
        const Site& site = sites[size_t(hull[j])];
        nearest.x[nearest.at(x, y)] = std::int16_t(site.x);
        nearest.y[nearest.at(x, y)] = std::int16_t(site.row);
    }
}

// The nearest unset pixel of every set pixel, exact wherever it lies within
// `reach` pixels (farther, or None, elsewhere): row by row, run by run of set
// pixels. The unset pixels that end a run are nearer than anything beyond
// them, so only the columns of the run itself, and of those only the ones
// whose own nearest pixel lies within reach, are sites besides them.
NearestUnset nearestUnset(const BitMask& mask, double reach)
{
    const int w = mask.width;
    const int h = mask.height;
    const std::vector<std::int16_t> columnRows = nearestInColumns(mask);
    NearestUnset nearest;
    nearest.width = w;
    nearest.x.assign(size_t(w) * size_t(h), None);
    nearest.y.assign(size_t(w) * size_t(h), None);

    std::vector<Site> sites;
    std::vector<int> hull;
    std::vector<double> starts;
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* bits = mask.bits.data() + size_t(y) * size_t(w);
        const std::int16_t* rows = columnRows.data() + size_t(y) * size_t(w);
        int x = 0;
        while (x < w) {
            if (!bits[x]) {
                ++x;
                continue;
            }
            const int from = x;
            while (x < w && bits[x])
                ++x;
            const int to = x - 1;
            sites.clear();
            // Beside the picture the run ends in an unset pixel only when
            // outside is unset.
            if (from > 0 || !mask.outside)
                sites.push_back({from - 1, y, 0.0});
            for (int c = from; c <= to; ++c) {
                const double dy = y - rows[c];
                if (rows[c] != None && std::abs(dy) <= reach)
                    sites.push_back({c, rows[c], dy * dy});
            }
            if (to < w - 1 || !mask.outside)
                sites.push_back({to + 1, y, 0.0});
            if (!sites.empty())
                nearestOfSites(sites, y, from, to, nearest, hull, starts);
        }
    }
    return nearest;
}

// The length of the run of set pixels through (x, y) along (dx, dy), from
// the last unset sample before it to the first after it, less one pixel, as
// a crossing's width is measured; -1 when (x, y) is unset. Walks no
// further than `enough` each way.
double runAcross(const BitMask& mask, double x, double y, double dx, double dy, double enough)
{
    auto set = [&](double t) {
        return mask.at(int(std::floor(x + t * dx + 0.5)), int(std::floor(y + t * dy + 0.5)));
    };
    if (!set(0.0))
        return -1.0;
    constexpr double Step = 0.5;
    auto reach = [&](double sign) {
        double t = Step;
        while (t <= enough + 1.0 && set(sign * t))
            t += Step;
        return t;
    };
    return reach(1.0) + reach(-1.0) - 1.0;
}

// The run across the stroke `steps` pixel steps from the crossing's middle
// along the stroke (sign: which way); -1 when the stroke does not go on so
// far. The steps follow the set pixels, each to the neighbour that goes
// most nearly along the stroke: a crossing of a thin stroke knows its
// direction only roughly (to the nearest of a few directions between
// pixels), and a slanting hair line drifts off a straight probe; following
// its pixels never jumps across what is unset to another part.
double runAlong(const BitMask& mask, const Crossing& c, double sign, int steps)
{
    const double tx = -sign * c.dy;
    const double ty = sign * c.dx;
    int x = int(std::floor(c.x + 0.5));
    int y = int(std::floor(c.y + 0.5));
    if (!mask.at(x, y))
        return -1.0;
    for (int step = 0; step < steps; ++step) {
        // A step goes within 68 degrees of the stroke's direction: the steps
        // of a hair line go within 45 degrees of it, and its direction is
        // known to 22.5 degrees. Wider, a step could go along the cut end of
        // a stroke instead.
        double best = 0.37;
        int nextX = 0;
        int nextY = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const double along = (dx * tx + dy * ty) / std::sqrt(double(dx * dx + dy * dy) + 1e-9);
                if (along > best && mask.at(x + dx, y + dy)) {
                    best = along;
                    nextX = dx;
                    nextY = dy;
                }
            }
        if (nextX == 0 && nextY == 0)
            return -1.0;
        x += nextX;
        y += nextY;
    }
    return runAcross(mask, x, y, c.dx, c.dy, c.widthPx);
}

// True when the stroke goes on a little to both sides of the crossing (10
// pixel steps, or the width when that is more) about as wide: no narrower
// (less a pixel), not much wider, and about as wide on both sides. A wedge
// narrows to one side as much as it widens to the other; a nick in the edge
// of a wide part is crossed by a short thin bridge, beside which the part
// is as wide as ever.
bool goesOnBothSides(const BitMask& mask, const Crossing& c)
{
    const int steps = int(std::max(c.widthPx, 10.0));
    const double before = runAlong(mask, c, -1.0, steps);
    const double after = runAlong(mask, c, 1.0, steps);
    const double widest = c.widthPx + std::max(2.0, 0.5 * c.widthPx);
    return before >= 0.0 && after >= 0.0 && std::min(before, after) >= c.widthPx - 1.0
           && std::max(before, after) <= widest
           && std::abs(before - after) <= std::max(1.5, 0.25 * c.widthPx);
}

// The crossing between two unset pixels, if it is narrower than belowPx and
// the stroke goes on beside it.
void addCrossing(const BitMask& mask, int fromX, int fromY, int toX, int toY, double belowPx,
                 std::vector<Crossing>& out)
{
    const double ex = toX - fromX;
    const double ey = toY - fromY;
    const double length = std::sqrt(ex * ex + ey * ey);
    const double width = length - 1.0;
    if (width >= belowPx || width <= 0.0)
        return;
    Crossing c{width, (fromX + toX) / 2.0, (fromY + toY) / 2.0, ex / length, ey / length, fromX, fromY, toX,
               toY};
    if (goesOnBothSides(mask, c))
        out.push_back(c);
}

} // namespace

std::vector<Crossing> narrowCrossings(const BitMask& mask, double belowPx,
                                      const std::function<bool(int x, int y)>& wanted)
{
    std::vector<Crossing> crossings;
    if (mask.width <= 0 || mask.height <= 0 || mask.width > MaxCrossingMaskSide
        || mask.height > MaxCrossingMaskSide)
        return crossings;
    // A pixel farther than this from the unset ones lies in a part wider
    // than belowPx wherever it is crossed: a crossing through it spans at
    // least twice its distance, less the step to its neighbour and the pixel
    // taken off.
    const double far = belowPx / 2.0 + 2.0;
    // Its neighbours, a step farther at most, must be known exactly too.
    const NearestUnset nearest = nearestUnset(mask, far + 2.0);
    const int w = mask.width;
    const int h = mask.height;
    // Each neighbour pair once: right, down and the two downward diagonals.
    constexpr int Neighbours[4][2] = {{1, 0}, {0, 1}, {1, 1}, {-1, 1}};
    constexpr int OneStep[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
    const double farSquared = far * far;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = nearest.at(x, y);
            if (!mask.bits[i] || nearest.x[i] == None)
                continue;
            const int fx = nearest.x[i];
            const int fy = nearest.y[i];
            const double ax = fx - x;
            const double ay = fy - y;
            const double aa = ax * ax + ay * ay;
            if (aa > farSquared || (wanted && !wanted(x, y)))
                continue;
            for (const auto& n : Neighbours) {
                const int x2 = x + n[0];
                const int y2 = y + n[1];
                if (x2 < 0 || x2 >= w || y2 >= h || !mask.bits[nearest.at(x2, y2)])
                    continue;
                const size_t j = nearest.at(x2, y2);
                const int gx = nearest.x[j];
                const int gy = nearest.y[j];
                const double bx = gx - x2;
                const double by = gy - y2;
                // Opposite sides: the two directions more than 120 degrees
                // apart, their cosine below -1/2.
                const double dot = ax * bx + ay * by;
                if (dot < 0.0 && dot * dot > 0.25 * aa * (bx * bx + by * by))
                    addCrossing(mask, fx, fy, gx, gy, belowPx, crossings);
            }
            // A stroke one pixel wide: unset on both sides, level, upright
            // or slanting.
            if (aa <= 2.0)
                for (const auto& d : OneStep)
                    if (!mask.at(x - d[0], y - d[1]) && !mask.at(x + d[0], y + d[1]))
                        addCrossing(mask, x - d[0], y - d[1], x + d[0], y + d[1], belowPx, crossings);
        }
    return crossings;
}

} // namespace tesmo
