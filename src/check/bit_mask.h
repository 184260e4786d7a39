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

// The paper of a seal picture: white, and black in a negative, where white
// was; what is drawn is every pixel of another colour.
constexpr QRgb WhitePaper = 0xFFFFFF;
constexpr QRgb NegativePaper = 0x000000;

// The ink of a seal picture: every pixel that is not exactly the paper.
// Outside the picture is paper.
BitMask inkMask(const QImage& picture, QRgb paper = WhitePaper);

// The paper of a seal picture; outside the picture is paper too, so that a
// white area is closed only by ink.
BitMask whiteMask(const QImage& picture, QRgb paper = WhitePaper);

} // namespace tesmo
