#pragma once

#include <vector>

namespace tesmo {

// Where the characters of a line land on its path, as sample indices. Plain
// numbers only: the layout measures the characters and samples the path,
// these functions decide which sample each character takes.

// A stretch of samples for one run: from `from` to `to`, backwards through
// the samples when to < from; either end may lie outside 0..last and wraps.
struct Stretch {
    int from = 0;
    int to = 0;
};

// The stretches of the lower and the upper text on a polygonal path whose
// last sample is `last`: the upper text takes the share Lu / (Lu + Ll) from
// the start, the lower text the rest from the end backwards. A text without
// characters gets the whole path when it is the only one.
struct TextStretches {
    Stretch upper;
    Stretch lower;
};
TextStretches polygonStretches(int last, double upperLength, double lowerLength, bool hasUpper,
                               bool hasLower);

// The same on an oval path (sample 0 at the bottom, last / 2 at the top).
// With autoDistribute the texts share the whole ring in proportion to their
// lengths, the lower one centred on the bottom; without it each takes its
// natural length of pathLengthMm, the lower centred on the bottom and the
// upper on the top.
TextStretches ovalStretches(int last, double pathLengthMm, double upperLength, double lowerLength,
                            bool autoDistribute);

// How one run is spread over its stretch.
struct RunSpacing {
    bool autoDistribute = true; // stretched over the whole stretch
    double gapMm = 0.0;         // extra space per gap when not autoDistribute
    bool edgeToEdge = false;    // first start on `from`, last end on `to`; else first centred on `from`
    int shiftPct = 0;           // moves every character by shiftPct % of the path's samples
};

// The sample of each character of widths (mm along the path) laid over the
// stretch of a path with samples 0..last and length pathLengthMm. Every index
// lies in 0..last. A path without samples (last < 0) places nothing.
std::vector<int> runSamples(const std::vector<double>& widths, Stretch stretch, int last, double pathLengthMm,
                            const RunSpacing& spacing);

} // namespace tesmo
