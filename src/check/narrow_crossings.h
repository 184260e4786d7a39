#pragma once

#include "bit_mask.h"

#include <functional>
#include <vector>

namespace tesmo {

// Where the set part of a mask is narrow: the crossings of its strokes (when
// the mask is the ink) or of its gaps (when it is the white).
//
// Every set pixel learns its nearest unset pixel (an exact Euclidean
// distance transform that keeps the nearest pixel itself). Two neighbouring
// set pixels whose nearest unset pixels lie on opposite sides straddle the
// middle of a stroke; the distance between those two unset pixels, less one
// pixel, is the stroke's width there. Nearest pixels at right angles mark a
// corner, which is no stroke. A crossing counts only where the stroke goes
// on, at least as wide, a little to both sides: the point of a wedge, where
// any shape thins to nothing, is no stroke either.
struct Crossing {
    double widthPx = 0.0;
    double x = 0.0; // its middle, in pixels
    double y = 0.0;
    double dx = 0.0; // unit direction across
    double dy = 0.0;
    int fromX = 0; // the unset pixels at its two ends
    int fromY = 0;
    int toX = 0;
    int toY = 0;
};

// Every crossing narrower than belowPx, in no particular order; with
// `wanted`, only those through a set pixel for which it is true. A mask
// wider or higher than MaxCrossingMaskSide pixels gives none.
constexpr int MaxCrossingMaskSide = 16000;
std::vector<Crossing> narrowCrossings(const BitMask& mask, double belowPx,
                                      const std::function<bool(int x, int y)>& wanted = {});

} // namespace tesmo
