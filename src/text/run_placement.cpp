#include "run_placement.h"

#include "document/numbers.h"

#include <numeric>

namespace tesmo {

namespace {

// a / b, or 0 when b is 0: a line whose characters all have no width
// takes no share instead of a share that is not a number. Callers multiply
// before they divide, as the placement rules are written; the other order
// lands a character one sample off now and then.
double ratio(double a, double b)
{
    return b != 0.0 ? a / b : 0.0;
}

int rounded(double x)
{
    return int(roundHalfEven(x));
}

} // namespace

TextStretches polygonStretches(int last, double upperLength, double lowerLength, bool hasUpper, bool hasLower)
{
    const double total = upperLength + lowerLength;
    const int split = hasUpper ? rounded(ratio(last * upperLength, total)) : 0;
    TextStretches result;
    result.lower = {last, split};
    result.upper = {0, hasLower ? split : last};
    return result;
}

TextStretches ovalStretches(int last, double pathLengthMm, double upperLength, double lowerLength,
                            bool autoDistribute)
{
    const double total = upperLength + lowerLength;
    TextStretches result;
    if (autoDistribute) {
        const double lowerHalf = ratio(last * lowerLength, total) / 2;
        result.lower = {rounded(lowerHalf), rounded(-lowerHalf)};
        result.upper = {rounded(lowerHalf), last - rounded(lowerHalf)};
    } else {
        const double perMm = ratio(last, pathLengthMm);
        result.lower = {rounded(perMm * lowerLength / 2), rounded(-perMm * lowerLength / 2)};
        const double upperHalf = ratio(last * upperLength, pathLengthMm) / 2;
        result.upper = {rounded(last / 2.0 - upperHalf), rounded(upperHalf + last / 2.0)};
    }
    return result;
}

std::vector<int> runSamples(const std::vector<double>& widths, Stretch stretch, int last, double pathLengthMm,
                            const RunSpacing& spacing)
{
    std::vector<int> samples;
    if (widths.empty() || last < 0)
        return samples;
    const double length = std::accumulate(widths.begin(), widths.end(), 0.0);

    int from = stretch.from;
    int to = stretch.to;
    if (!spacing.autoDistribute) {
        // Shrink the stretch to the run's natural length, centred in it.
        const double natural = length + double(widths.size() - 1) * spacing.gapMm;
        const qint64 span
            = qint64(to) - from; // 64 bits: a huge interval spreads the stretch over the int range
        const int dir = span > 0 ? 1 : -1;
        const double centre = from + span / 2.0;
        const double half = ratio(last * natural, pathLengthMm) / 2;
        from = rounded(centre - half * dir);
        to = rounded(centre + half * dir);
    }

    // The gaps only lengthen the stretch; the characters share it in
    // proportion to their widths.
    const int shift = int(idiv(qint64(spacing.shiftPct) * last, 100));
    double pos = spacing.edgeToEdge ? 0.0 : -widths.front() / 2;
    for (double width : widths) {
        const double centre = pos + width / 2;
        qint64 j = qint64(rounded(ratio(centre * (double(to) - double(from)), length))) + from + shift;
        if (last == 0)
            j = 0; // a path of one sample: nothing to wrap around
        else if (j != last)
            j = imod(imod(j, last) + last, last);
        samples.push_back(int(j));
        pos += width;
    }
    return samples;
}

} // namespace tesmo
