#pragma once

#include "bit_mask.h"

#include <QPoint>

#include <vector>

namespace tesmo {

// A piece of the set part of a mask that touches no other (its pixels join
// across edges and corners): a dot, a speck.
struct Island {
    int sizePx = 0; // the larger side of the box that holds it
    QPoint pixel;   // one of its pixels
};

// Every island whose box is smaller than belowPx each way; an island that
// touches the picture's edge goes on beyond it and is none.
std::vector<Island> smallIslands(const BitMask& mask, double belowPx);

} // namespace tesmo
