#pragma once

#include <cmath>

namespace tesmo {

// The checked picture's pixels and the seal's millimetres, each turned into
// the other without the drift of a rounded millimetres-a-pixel: 14 pixels
// of a 40 mm seal checked at 2800 are 0.2 mm (14 × (40 / 2800) is
// 0.19999999999999998), and 0.2 mm is 14 pixels (0.2 / (40 / 2800) is
// 14.000000000000002), so that a part drawn at its limit passes.
struct PixelScale {
    double sealMm = 0.0;
    int sizePx = 0;

    double mm(double px) const { return px * sealMm / sizePx; }

    // To a billionth of a pixel, far below any width a picture holds.
    double px(double mm) const { return std::round(mm * sizePx / sealMm * 1e9) / 1e9; }
};

} // namespace tesmo
