#pragma once

#include "bit_mask.h"
#include "ink_owners.h"

#include <QPointF>
#include <QRect>

#include <optional>
#include <vector>

namespace tesmo {

// The ink that no text or ring line drew and that touches none of theirs
// (a pixel at a letter's edge is the letter's): the centre pictures, as a
// mask over the smallest box that holds it.
struct PictureInk {
    QRect box;                      // in the checked picture; empty when there is none
    std::vector<std::uint8_t> bits; // row by row over the box, 1 where picture ink
    double reachPx = 0.0;           // how far it reaches from the picture's middle

    bool at(int x, int y) const // in the box's own coordinates
    {
        return bits[size_t(y) * size_t(box.width()) + size_t(x)] != 0;
    }
};

PictureInk pictureInk(const BitMask& ink, const InkOwners& owners);

// A halftone's screen as a stamp maker measures it: the dots of the picture
// ink (or, where the grey is dark, the white holes between them) stand on a
// square grid, each a period from its nearest neighbours. Its period in
// pixels and where a dot of it lies, when the picture ink holds such a grid
// of at least some dozens of dots no larger than maxDotPx.
struct MeasuredScreen {
    double periodPx = 0.0;
    QPointF dot;
};
std::optional<MeasuredScreen> measuredScreen(const PictureInk& pictures, double maxDotPx);

} // namespace tesmo
