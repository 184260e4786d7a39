#include "picture_ink.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace tesmo {

namespace {

// Fewer dots than this are no screen: an emblem's small parts, say.
constexpr size_t MinDots = 50;
// A grid is regular when this share of dots has its nearest neighbour
// within NeighbourBand of the median distance.
constexpr double RegularShare = 0.6;
constexpr double NeighbourBandLow = 0.8;
constexpr double NeighbourBandHigh = 1.25;

// The middles of the small 4-connected areas of pixels where the box's ink
// equals `value`, none of them touching the box's edge.
std::vector<QPointF> smallAreas(const PictureInk& pictures, bool value, double maxDotPx)
{
    const int width = pictures.box.width();
    const int height = pictures.box.height();
    std::vector<std::uint8_t> seen(size_t(width) * size_t(height), 0);
    std::vector<QPoint> stack;
    std::vector<QPointF> middles;
    for (int y0 = 0; y0 < height; ++y0)
        for (int x0 = 0; x0 < width; ++x0) {
            const size_t start = size_t(y0) * size_t(width) + size_t(x0);
            if (seen[start] || pictures.at(x0, y0) != value)
                continue;
            seen[start] = 1;
            stack.assign(1, QPoint(x0, y0));
            qint64 count = 0, sumX = 0, sumY = 0;
            int left = x0, right = x0, top = y0, bottom = y0;
            bool edge = false;
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                ++count;
                sumX += p.x();
                sumY += p.y();
                left = std::min(left, p.x());
                right = std::max(right, p.x());
                top = std::min(top, p.y());
                bottom = std::max(bottom, p.y());
                for (const QPoint next :
                     {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)}) {
                    if (next.x() < 0 || next.y() < 0 || next.x() >= width || next.y() >= height) {
                        edge = true;
                        continue;
                    }
                    const size_t i = size_t(next.y()) * size_t(width) + size_t(next.x());
                    if (seen[i] || pictures.at(next.x(), next.y()) != value)
                        continue;
                    seen[i] = 1;
                    stack.push_back(next);
                }
            }
            if (!edge && right - left < maxDotPx && bottom - top < maxDotPx)
                middles.emplace_back(double(sumX) / count + 0.5, double(sumY) / count + 0.5);
        }
    return middles;
}

// The period of the grid the middles stand on, if they stand on one.
std::optional<double> gridPeriod(const std::vector<QPointF>& middles, double maxDotPx)
{
    if (middles.size() < MinDots)
        return std::nullopt;
    // Neighbours are looked for in the cells about a middle's own, cells as
    // wide as the farthest neighbour a screen of such dots can have.
    const double cell = 2.0 * maxDotPx;
    std::map<std::pair<int, int>, std::vector<size_t>> cells;
    auto cellOf
        = [&](QPointF p) { return std::pair(int(std::floor(p.x() / cell)), int(std::floor(p.y() / cell))); };
    for (size_t i = 0; i < middles.size(); ++i)
        cells[cellOf(middles[i])].push_back(i);
    auto forNeighbours = [&](size_t i, auto&& visit) {
        const auto [cx, cy] = cellOf(middles[i]);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const auto found = cells.find({cx + dx, cy + dy});
                if (found == cells.end())
                    continue;
                for (size_t j : found->second)
                    if (j != i)
                        visit(std::hypot(middles[j].x() - middles[i].x(), middles[j].y() - middles[i].y()));
            }
    };

    std::vector<double> nearest;
    for (size_t i = 0; i < middles.size(); ++i) {
        double best = cell * 2.0;
        forNeighbours(i, [&](double d) { best = std::min(best, d); });
        nearest.push_back(best);
    }
    std::vector<double> sorted = nearest;
    std::nth_element(sorted.begin(), sorted.begin() + long(sorted.size() / 2), sorted.end());
    const double median = sorted[sorted.size() / 2];
    const auto regular = std::count_if(nearest.begin(), nearest.end(), [&](double d) {
        return d >= NeighbourBandLow * median && d <= NeighbourBandHigh * median;
    });
    if (double(regular) < RegularShare * double(nearest.size()))
        return std::nullopt;
    // The nearest of each dot is the least of four distances, a little short
    // of the period: the mean of every distance to a neighbour in the band is not.
    double sum = 0.0;
    qint64 count = 0;
    for (size_t i = 0; i < middles.size(); ++i)
        forNeighbours(i, [&](double d) {
            if (d >= NeighbourBandLow * median && d <= NeighbourBandHigh * median) {
                sum += d;
                ++count;
            }
        });
    return sum / double(count);
}

} // namespace

PictureInk pictureInk(const BitMask& ink, const InkOwners& owners)
{
    PictureInk pictures;
    int left = ink.width, top = ink.height, right = -1, bottom = -1;
    // A pixel at the edge of a letter that its redraw alone missed is no
    // part of a picture: picture ink touches no item's ink.
    auto isPictureInk = [&](int x, int y) {
        if (!ink.at(x, y))
            return false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (owners.at(x + dx, y + dy) != InkOwners::None)
                    return false;
        return true;
    };
    const double middleX = ink.width / 2.0, middleY = ink.height / 2.0;
    for (int y = 0; y < ink.height; ++y)
        for (int x = 0; x < ink.width; ++x)
            if (isPictureInk(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                pictures.reachPx
                    = std::max(pictures.reachPx, std::hypot(x + 0.5 - middleX, y + 0.5 - middleY));
            }
    if (right < 0)
        return pictures;
    pictures.box = QRect(QPoint(left, top), QPoint(right, bottom));
    pictures.bits.resize(size_t(pictures.box.width()) * size_t(pictures.box.height()));
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            pictures.bits[size_t(y - top) * size_t(pictures.box.width()) + size_t(x - left)]
                = isPictureInk(x, y);
    return pictures;
}

std::optional<MeasuredScreen> measuredScreen(const PictureInk& pictures, double maxDotPx)
{
    if (pictures.box.isEmpty())
        return std::nullopt;
    std::optional<MeasuredScreen> best;
    size_t bestCount = 0;
    for (bool ink : {true, false}) {
        const std::vector<QPointF> middles = smallAreas(pictures, ink, maxDotPx);
        if (middles.size() <= bestCount)
            continue;
        if (const std::optional<double> period = gridPeriod(middles, maxDotPx)) {
            best = MeasuredScreen{*period, middles.front() + QPointF(pictures.box.topLeft())};
            bestCount = middles.size();
        }
    }
    return best;
}

} // namespace tesmo
