#pragma once

#include <QImage>
#include <QRgb>

#include <cstdint>
#include <vector>

namespace tesmo {

// Which pixels of the raster one colour of ink covers: 1 where it does,
// 0 elsewhere, row by row.
struct InkMask {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    uint8_t& at(int x, int y) { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    uint8_t at(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

// The pixels of `colour` in an RGB32 raster. Where it touches a colour of
// `above` (the colours drawn over it), it reaches up to two pixels under
// that colour, so that the two outlines overlap instead of leaving a seam
// between them.
InkMask inkMask(const QImage& rgb, QRgb colour, const std::vector<QRgb>& above);

// Leaves out the specks smaller than minDotPx across (both their width and
// their height below it): islands of ink (pixels joined by a side or a
// corner) become white, holes of white inside the ink (joined by a side)
// become ink. White that reaches the raster's side is no hole.
void removeSpecks(InkMask& mask, double minDotPx);

} // namespace tesmo
