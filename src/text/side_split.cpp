#include "side_split.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace tesmo {

namespace {

constexpr double Infinite = std::numeric_limits<double>::infinity();

double sumOf(const std::vector<double>& values, size_t count)
{
    double sum = 0.0;
    for (size_t i = 0; i < count; ++i)
        sum += values[i];
    return sum;
}

// How far one side's density strays from the density of the whole text. A
// density that cannot be judged (a side of length 0) is the worst there is.
double deviation(double overallDensity, double groupsWidth, double sideLength)
{
    const double d = std::abs(overallDensity - groupsWidth / sideLength);
    return std::isnan(d) ? Infinite : d;
}

// The largest partial score s >= 0 from which adding term stays within
// limit, or -1 when none does. Floating-point addition never decreases when
// s grows, so the doubles that qualify form a range starting at 0; the
// search runs over their bit patterns, which order non-negative doubles.
double largestStartWithin(double term, double limit)
{
    auto fits = [&](uint64_t bits) { return std::bit_cast<double>(bits) + term <= limit; };
    if (!fits(0))
        return -1.0;
    uint64_t low = 0; // fits
    uint64_t high = std::bit_cast<uint64_t>(Infinite);
    if (fits(high))
        return Infinite;
    while (high - low > 1) {
        const uint64_t middle = low + (high - low) / 2;
        (fits(middle) ? low : high) = middle;
    }
    return std::bit_cast<double>(low);
}

} // namespace

double SplitRun::length() const
{
    return sumOf(widths, widths.size());
}

std::vector<WordGroup> wordGroups(const SplitRun& run)
{
    const int n = int(run.widths.size());
    // lastLetter[j]: the last character at or before j that is not a space, or -1.
    std::vector<int> lastLetter(size_t(n), -1);
    for (int j = 0; j < n; ++j)
        lastLetter[size_t(j)] = run.isSpace[size_t(j)] ? (j > 0 ? lastLetter[size_t(j - 1)] : -1) : j;

    std::vector<WordGroup> groups;
    int start = 0;
    for (int i = 0; i < n; ++i) {
        const bool breakAfter = i == n - 1 || (run.isSpace[size_t(i)] && !run.isSpace[size_t(i + 1)]);
        if (!breakAfter)
            continue;
        // The group ends at the last character that lies no farther from the
        // break than from its word's end: half-way through the spaces.
        int end = start - 1;
        for (int j = i; j >= start; --j) {
            const int g = lastLetter[size_t(j)];
            if (g >= 0 && i - j >= j - g) {
                end = j;
                break;
            }
        }
        WordGroup group{start, end, 0.0};
        for (int c = start; c <= end; ++c)
            group.width += run.widths[size_t(c)];
        groups.push_back(group);
        start = end + 2;
    }
    return groups;
}

double assignmentScore(const std::vector<double>& groupWidths, const std::vector<double>& sideLengths,
                       const std::vector<int>& cuts)
{
    const double density = sumOf(groupWidths, groupWidths.size()) / sumOf(sideLengths, cuts.size());
    double score = 0.0;
    int previous = 0;
    for (size_t r = 0; r < cuts.size(); ++r) {
        double width = 0.0;
        for (int g = previous; g < cuts[r]; ++g)
            width += groupWidths[size_t(g)];
        score += deviation(density, width, sideLengths[r]);
        previous = cuts[r];
    }
    return score;
}

// Dynamic programming over (side, groups used by the sides so far), with the
// score added from the first side on, as the whole assignment adds it.
// Because a larger partial score never gives a smaller total, a forward pass
// finds the least total exactly. Rounding can still make other partial
// scores end on that same total, so a backward pass finds, for every state,
// the largest partial score that can still end on it; the assignment is then
// read from the first side on, each side taking the smallest cut that stays
// within that bound. This is the first best of all assignments in order.
SideCuts bestcut(const std::vector<double>& groupWidths, const std::vector<double>& sideLengths)
{
    const int groups = int(groupWidths.size());
    const int sides = int(sideLengths.size());
    SideCuts result;
    if (groups == 0 || sides == 0)
        return result;
    if (groups < sides) {
        for (int g = 1; g <= groups; ++g)
            result.cuts.push_back(g);
        result.score = assignmentScore(groupWidths, sideLengths, result.cuts);
        return result;
    }

    const double density = sumOf(groupWidths, size_t(groups)) / sumOf(sideLengths, size_t(sides));
    // After r sides, p groups are used, r <= p <= r + spread - 1, so that
    // every side keeps at least one group.
    const int spread = groups - sides + 1;
    auto at = [spread](int r, int p) { return size_t(r) * size_t(spread) + size_t(p - r); };
    // Calls visit(c, term) for every cut c open to side r (from 0) after p
    // groups, term being the side's share of the score when it carries groups
    // p + 1 .. c; the last side must take all that is left. Stops when visit
    // returns true.
    auto forEachCut = [&](int r, int p, auto visit) {
        const int firstCut = r + 1 == sides ? groups : p + 1;
        const int lastCut = r + 1 == sides ? groups : r + spread;
        double width = 0.0;
        for (int c = p + 1; c <= lastCut; ++c) {
            width += groupWidths[size_t(c - 1)];
            if (c >= firstCut && visit(c, deviation(density, width, sideLengths[size_t(r)])))
                return;
        }
    };

    // least[r, p]: the least partial score of sides 0 .. r - 1 ending at p
    // (negative: not reachable).
    std::vector<double> least(size_t(sides + 1) * size_t(spread), -1.0);
    least[at(0, 0)] = 0.0;
    for (int r = 0; r < sides; ++r) {
        for (int p = r; p < r + spread; ++p) {
            if (least[at(r, p)] < 0)
                continue;
            forEachCut(r, p, [&](int c, double term) {
                const double score = least[at(r, p)] + term;
                double& best = least[at(r + 1, c)];
                if (best < 0 || score < best)
                    best = score;
                return false;
            });
        }
    }
    result.score = least[at(sides, groups)];

    // bound[r, p]: the largest partial score at (r, p) that can still end
    // on the least total (negative: none).
    std::vector<double> bound(least.size(), -1.0);
    bound[at(sides, groups)] = result.score;
    for (int r = sides - 1; r >= 0; --r) {
        for (int p = r; p < r + spread; ++p) {
            forEachCut(r, p, [&](int c, double term) {
                const double next = bound[at(r + 1, c)];
                if (next >= 0)
                    bound[at(r, p)] = std::max(bound[at(r, p)], largestStartWithin(term, next));
                return false;
            });
        }
    }

    double score = 0.0;
    int previous = 0;
    for (int r = 0; r < sides; ++r) {
        forEachCut(r, previous, [&](int c, double term) {
            if (score + term > bound[at(r + 1, c)])
                return false;
            result.cuts.push_back(c);
            score += term;
            previous = c;
            return true;
        });
    }
    return result;
}

int upperSideCount(const std::vector<double>& sideLengths, double upperLength, double lowerLength,
                   bool hasUpper, bool hasLower)
{
    const int n = int(sideLengths.size());
    if (n == 0)
        return 0;
    const double total = sumOf(sideLengths, sideLengths.size());
    int k = n;
    double best = Infinite;
    bool found = false;
    double prefix = 0.0;
    for (int c = 1; c <= n - 1; ++c) {
        prefix += sideLengths[size_t(c - 1)];
        // The nudges keep both shares away from 0 so that the densities exist.
        double top = prefix;
        if (top == 0)
            top = 0.000001;
        if (total - top == 0)
            top -= 0.000001;
        double dev = std::abs(upperLength / top - lowerLength / (total - top));
        if (std::isnan(dev))
            dev = Infinite;
        if (!found || dev < best) {
            found = true;
            best = dev;
            k = c;
        }
    }
    if (k == n && hasUpper && hasLower)
        k = n - 1;
    if (!hasLower && hasUpper)
        k = n;
    return k;
}

std::vector<SidePiece> putOnSides(const SplitRun& run, const std::vector<int>& sides,
                                  const std::vector<double>& sideLengths)
{
    const std::vector<WordGroup> groups = wordGroups(run);
    std::vector<double> groupWidths;
    for (const WordGroup& group : groups)
        groupWidths.push_back(group.width);
    std::vector<double> lengths;
    for (int side : sides)
        lengths.push_back(sideLengths[size_t(side - 1)]);

    const SideCuts best = bestcut(groupWidths, lengths);
    std::vector<SidePiece> pieces;
    int previous = 0;
    for (size_t r = 0; r < best.cuts.size(); ++r) {
        // From the first character of the side's first group to the last of
        // its last group, with the spaces between its groups.
        pieces.push_back({sides[r], groups[size_t(previous)].first, groups[size_t(best.cuts[r] - 1)].last});
        previous = best.cuts[r];
    }
    return pieces;
}

SideSplit splitBySides(const std::vector<double>& sideLengths, const SplitRun& upper, const SplitRun& lower)
{
    const int n = int(sideLengths.size());
    int k = upperSideCount(sideLengths, upper.length(), lower.length(), !upper.empty(), !lower.empty());
    SideSplit split;
    if (!upper.empty()) {
        std::vector<int> sides;
        for (int s = 1; s <= k; ++s)
            sides.push_back(s);
        split.upper = putOnSides(upper, sides, sideLengths);
    } else {
        k = 0;
    }
    if (!lower.empty()) {
        std::vector<int> sides;
        for (int s = n; s >= k + 1; --s)
            sides.push_back(s);
        split.lower = putOnSides(lower, sides, sideLengths);
    }
    return split;
}

} // namespace tesmo
