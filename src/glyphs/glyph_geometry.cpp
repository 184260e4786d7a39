#include "glyph_geometry.h"

#include "document/numbers.h"

#include <cmath>
#include <numbers>

namespace tesmo {

namespace {

// Larger cells are refused rather than overflow the integer arithmetic;
// no picture of the designer comes near this size.
constexpr double MaxCellPx = 1 << 24;

} // namespace

GlyphCell placeGlyph(const GlyphPlacement& place, double aspect, double heightMm, int sizePx,
                     qint32 sealSizeMm, double raise)
{
    constexpr double pi = std::numbers::pi;
    double a = place.angle;
    int mode = place.mode;
    if (place.flip) {
        a += pi;
        if (mode == 0)
            mode = 1;
        else if (mode == 1)
            mode = 0;
    }

    const double h = double(sizePx) / sealSizeMm * heightMm;
    const double w = aspect * h;
    if (!(std::abs(h) < MaxCellPx) || !(std::abs(w) < MaxCellPx))
        return {};
    const qint64 scaledH = idiv(roundHalfEven(h) * place.heightPct, 100);
    const qint64 scaledW = idiv(roundHalfEven(w) * place.widthPct, 100);
    if (std::abs(scaledH) >= MaxCellPx || std::abs(scaledW) >= MaxCellPx)
        return {};
    const double H = double(scaledH);
    const double W = double(scaledW);

    // The reading direction is (cos a, -sin a) on the screen, the cell's
    // downward direction (sin a, cos a) = -(cos(a + pi/2), -sin(a + pi/2)).
    const double upX = std::cos(a + pi / 2);
    const double upY = std::sin(a + pi / 2);
    qint64 offX = 0;
    qint64 offY = 0;
    switch (mode) {
    case 0:
        offX = roundHalfEven(upX * H - std::cos(a) * W / 2);
        offY = -roundHalfEven(upY * H - std::sin(a) * W / 2);
        break;
    case 1:
        offX = -roundHalfEven(std::cos(a) * W / 2);
        offY = roundHalfEven(std::sin(a) * W / 2);
        break;
    case 2:
        offX = roundHalfEven(upX * H / 2 - std::cos(a) * W / 2);
        offY = -roundHalfEven(upY * H / 2 - std::sin(a) * W / 2);
        break;
    default:
        break;
    }

    GlyphCell cell;
    cell.left = int(place.x + offX + roundHalfEven(upX * H * raise));
    cell.top = int(place.y + offY - roundHalfEven(upY * H * raise));
    cell.height = int(scaledH);
    cell.advance = int(scaledW);
    cell.escapement = int(roundHalfEven(a * 1800 / pi));
    return cell;
}

} // namespace tesmo
