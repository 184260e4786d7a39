#include "side_split.h"

#include <cmath>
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

// The score of a whole assignment whose side terms are known, added from the
// last side to the first: terms[0] + (terms[1] + (... + last)).
double addFromLast(const std::vector<double>& terms, double rest)
{
    for (size_t i = terms.size(); i-- > 0;)
        rest = terms[i] + rest;
    return rest;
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
    std::vector<double> terms;
    int previous = 0;
    for (size_t r = 0; r < cuts.size(); ++r) {
        double width = 0.0;
        for (int g = previous; g < cuts[r]; ++g)
            width += groupWidths[size_t(g)];
        terms.push_back(deviation(density, width, sideLengths[r]));
        previous = cuts[r];
    }
    return addFromLast(terms, 0.0);
}

// Dynamic programming over (side, groups used before it). Scores are added
// from the last side, so the least score of a suffix is exact in floating
// point: adding a term never changes which of two suffixes is smaller. The
// assignment is then read from the first side on, each side taking the
// smallest cut that still reaches the least score, which gives the same
// choice as trying the assignments in order and keeping the first best.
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
    // Side r starts after p groups, r <= p <= r + spread - 1, so that every
    // side keeps at least one group.
    const int spread = groups - sides + 1;
    std::vector<double> least(size_t(sides + 1) * size_t(spread), Infinite);
    auto leastFrom
        = [&](int r, int p) -> double& { return least[size_t(r) * size_t(spread) + size_t(p - r)]; };
    leastFrom(sides, groups) = 0.0;
    // After the last side every group must be used (a score may itself be
    // infinite, so an unusable end needs its own test).
    auto usable = [&](int r, int p) { return r < sides || p == groups; };
    for (int r = sides - 1; r >= 0; --r) {
        for (int p = r; p < r + spread; ++p) {
            double width = 0.0;
            double best = Infinite;
            for (int c = p + 1; c <= r + spread; ++c) {
                width += groupWidths[size_t(c - 1)];
                if (!usable(r + 1, c))
                    continue;
                const double score = deviation(density, width, sideLengths[size_t(r)]) + leastFrom(r + 1, c);
                if (score < best)
                    best = score;
            }
            leastFrom(r, p) = best;
        }
    }

    result.score = leastFrom(0, 0);
    std::vector<double> chosen; // the terms of the sides already cut
    int previous = 0;
    for (int r = 0; r < sides; ++r) {
        double width = 0.0;
        for (int c = previous + 1; c <= r + spread; ++c) {
            width += groupWidths[size_t(c - 1)];
            if (!usable(r + 1, c))
                continue;
            const double term = deviation(density, width, sideLengths[size_t(r)]);
            // Anything reached this way is at least the least score, so
            // "not above" means "equal": this cut can still end best.
            if (addFromLast(chosen, term + leastFrom(r + 1, c)) <= result.score) {
                chosen.push_back(term);
                result.cuts.push_back(c);
                previous = c;
                break;
            }
        }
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
