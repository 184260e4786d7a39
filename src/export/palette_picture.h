#pragma once

#include <QImage>

namespace tesmo {

// A seal has few colours, and a PNG of 8-bit palette indices is written far
// faster than one of full colours. Returns the picture as an 8-bit indexed
// one with the same pixels (alpha included) and the same physical size when
// it has at most 256 distinct colours, and the picture itself otherwise.
// Takes pictures of 32 bits a pixel (RGB32 or ARGB32).
QImage withPaletteWhenFew(const QImage& picture);

} // namespace tesmo
