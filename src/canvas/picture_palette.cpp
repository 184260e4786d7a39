/*
 * Builds a palette of at most 256 colours from a 32-bit picture in one pass, then turns each row
 * into byte indices against it. Both passes normalise pixels through colourOf and skip the hash
 * lookup while neighbouring pixels share a colour. indexRow must get the same picture the palette
 * was built from, since a colour not in the hash maps to index 0.
 */
#include "picture_palette.h"

namespace tesmo {

QRgb onTransparentGround(QRgb colour)
{
    // Only the RGB bits are compared, so white with any alpha becomes 0: 0x80FFFFFF gives 0, while
    // 0x00123456 gives 0xFF123456.
    return (colour & 0x00FFFFFF) == 0x00FFFFFF ? 0 : colour | 0xFF000000;
}

PicturePalette::PicturePalette(bool opaque, bool transparentGround)
    : opaque_(opaque)
    , transparentGround_(transparentGround)
{
}

std::optional<PicturePalette> PicturePalette::of(const QImage& picture, bool transparentGround)
{
    // An RGB32 picture is read as opaque, and colourOf forces its alpha byte to 0xFF; any format
    // other than RGB32 or ARGB32 gives nothing.
    const bool opaque = picture.format() == QImage::Format_RGB32;
    if (!opaque && picture.format() != QImage::Format_ARGB32)
        return std::nullopt;
    PicturePalette palette(opaque, transparentGround);
    const int width = picture.width();
    for (int y = 0; y < picture.height(); ++y) {
        const auto* source = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        // Neighbours mostly share a colour: look up only where it changes.
        QRgb previous = 0;
        for (int x = 0; x < width; ++x) {
            const QRgb colour = palette.colourOf(source[x]);
            // previous starts at 0 only as a placeholder; the x > 0 test keeps the first pixel of
            // a row from being skipped when its colour is 0.
            if (x > 0 && colour == previous)
                continue;
            previous = colour;
            if (palette.indexOf_.contains(colour))
                continue;
            // A 257th distinct colour ends the scan at once, without reading the rest of the
            // picture.
            if (palette.colours_.size() == MaxColours)
                return std::nullopt;
            // The index is the count before appending, so colours_[i] and indexOf_ stay in step,
            // and the check above keeps it within 0..255.
            palette.indexOf_.insert(colour, uchar(palette.colours_.size()));
            palette.colours_.append(colour);
        }
    }
    return palette;
}

void PicturePalette::indexRow(const QImage& picture, int y, uchar* target) const
{
    const auto* source = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    const int width = picture.width();
    QRgb previous = 0;
    uchar index = 0;
    for (int x = 0; x < width; ++x) {
        const QRgb colour = colourOf(source[x]);
        // x == 0 forces a lookup at the start of each row.
        if (x == 0 || colour != previous) {
            previous = colour;
            index = indexOf_.value(colour);
        }
        target[x] = index;
    }
}

} // namespace tesmo
