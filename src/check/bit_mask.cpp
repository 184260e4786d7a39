#include "bit_mask.h"

namespace tesmo {

namespace {

BitMask maskOf(const QImage& picture, bool ink, QRgb paper)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    BitMask mask;
    mask.width = rgb.width();
    mask.height = rgb.height();
    mask.outside = !ink;
    mask.bits.resize(size_t(mask.width) * size_t(mask.height));
    for (int y = 0; y < mask.height; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        std::uint8_t* out = mask.bits.data() + size_t(y) * size_t(mask.width);
        for (int x = 0; x < mask.width; ++x)
            out[x] = ((row[x] & 0xFFFFFF) != paper) == ink ? 1 : 0;
    }
    // A lone pixel (a speck of white in ink, or of ink in white) is what
    // drawing without antialiasing leaves where edges meet; at a hundredth of
    // a millimetre no cliché holds it, and it would make a gap or a stroke of
    // one pixel. It counts as what surrounds it.
    const BitMask drawn = mask;
    for (int y = 1; y + 1 < mask.height; ++y)
        for (int x = 1; x + 1 < mask.width; ++x) {
            const bool own = drawn.at(x, y);
            bool lone = true;
            for (int dy = -1; dy <= 1 && lone; ++dy)
                for (int dx = -1; dx <= 1 && lone; ++dx)
                    lone = (dx == 0 && dy == 0) || drawn.at(x + dx, y + dy) != own;
            if (lone)
                mask.bits[size_t(y) * size_t(mask.width) + size_t(x)] = own ? 0 : 1;
        }
    return mask;
}

} // namespace

BitMask inkMask(const QImage& picture, QRgb paper)
{
    return maskOf(picture, true, paper);
}

BitMask whiteMask(const QImage& picture, QRgb paper)
{
    return maskOf(picture, false, paper);
}

} // namespace tesmo
