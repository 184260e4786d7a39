#include "ink_mask.h"

#include <algorithm>

namespace tesmo {

namespace {

// How far one colour reaches under the colour drawn over it: more than a
// traced outline strays from its pixels.
constexpr int SeamOverlapPx = 2;

// A pixel's marks while specks are sought, beside its value in the mask:
// the search under way has reached it; it belongs to a piece too large to
// be a speck.
constexpr uint8_t Reached = 2;
constexpr uint8_t Large = 4;

// Searches the piece of pixels of value `value` from (x, y), joined by a
// side or also by a corner, and gives it the other value if it is smaller
// than minDotPx across. The search gives up once the piece is as large or
// meets pixels that an earlier, given-up search marked large.
void clearIfSpeck(InkMask& mask, int x, int y, uint8_t value, bool corners, double minDotPx,
                  std::vector<int>& piece)
{
    piece.assign(1, y * mask.width + x);
    mask.at(x, y) |= Reached;
    int left = x, right = x, top = y, bottom = y;
    bool large = false;
    for (size_t i = 0; i < piece.size() && !large; ++i) {
        const int px = piece[i] % mask.width, py = piece[i] / mask.width;
        for (int dy = -1; dy <= 1 && !large; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                if ((dx == 0 && dy == 0) || (!corners && dx != 0 && dy != 0))
                    continue;
                const int nx = px + dx, ny = py + dy;
                if (nx < 0 || ny < 0 || nx >= mask.width || ny >= mask.height) {
                    // White beyond the raster's side: this white is the ground, not a hole.
                    large = large || value == 0;
                    continue;
                }
                uint8_t& next = mask.at(nx, ny);
                if ((next & 1) != value || (next & Reached))
                    continue;
                if (next & Large) {
                    large = true;
                    break;
                }
                next |= Reached;
                piece.push_back(ny * mask.width + nx);
                left = std::min(left, nx), right = std::max(right, nx);
                top = std::min(top, ny), bottom = std::max(bottom, ny);
                // A piece as wide as the dot is no speck, whatever the last bit of the dot's figure.
                if (right - left + 1 >= minDotPx - 1e-9 || bottom - top + 1 >= minDotPx - 1e-9) {
                    large = true;
                    break;
                }
            }
    }
    for (int index : piece)
        mask.pixels[size_t(index)] = large ? uint8_t(value | Large) : uint8_t(1 - value);
}

void clearSpecksOfValue(InkMask& mask, uint8_t value, bool corners, double minDotPx)
{
    std::vector<int> piece;
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x)
            if (mask.at(x, y) == value)
                clearIfSpeck(mask, x, y, value, corners, minDotPx, piece);
    for (uint8_t& pixel : mask.pixels)
        pixel &= 1;
}

} // namespace

InkMask inkMask(const QImage& rgb, QRgb colour, const std::vector<QRgb>& above)
{
    InkMask mask{rgb.width(), rgb.height(), std::vector<uint8_t>(size_t(rgb.width()) * size_t(rgb.height()))};
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            mask.at(x, y) = (row[x] & 0x00FFFFFF) == colour;
    }
    if (above.empty())
        return mask;
    // The colour widened along each row, then down each column where another colour lies over it.
    InkMask wide = mask;
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x)
            if (mask.at(x, y))
                for (int nx = std::max(0, x - SeamOverlapPx);
                     nx <= std::min(mask.width - 1, x + SeamOverlapPx); ++nx)
                    wide.at(nx, y) = 1;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            if (mask.at(x, y) || std::find(above.begin(), above.end(), row[x] & 0x00FFFFFF) == above.end())
                continue;
            for (int ny = std::max(0, y - SeamOverlapPx); ny <= std::min(mask.height - 1, y + SeamOverlapPx);
                 ++ny)
                if (wide.at(x, ny) == 1) {
                    mask.at(x, y) = 2;
                    break;
                }
        }
    }
    for (uint8_t& pixel : mask.pixels)
        pixel = pixel != 0;
    return mask;
}

void removeSpecks(InkMask& mask, double minDotPx)
{
    if (minDotPx <= 1)
        return;
    clearSpecksOfValue(mask, 1, true, minDotPx);
    clearSpecksOfValue(mask, 0, false, minDotPx);
}

} // namespace tesmo
