#pragma once

#include <QImage>

#include <cstdint>
#include <vector>

namespace tesmo {

// A picture reduced to one question a pixel: is it of the kind measured
// (ink, or white)? Pixels outside the picture answer `outside`.
struct BitMask {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bits; // row by row, 1 where set
    bool outside = false;

    bool at(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return outside;
        return bits[size_t(y) * size_t(width) + size_t(x)] != 0;
    }
};

// The ink of a seal picture: every pixel that is not exactly white. Outside
// the picture is white.
BitMask inkMask(const QImage& picture);

// The white of a seal picture; outside the picture is white too, so that a
// white area is closed only by ink.
BitMask whiteMask(const QImage& picture);

} // namespace tesmo
