#include "bit_mask.h"

namespace tesmo {

namespace {

BitMask maskOf(const QImage& picture, bool ink)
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
            out[x] = ((row[x] & 0xFFFFFF) != 0xFFFFFF) == ink ? 1 : 0;
    }
    return mask;
}

} // namespace

BitMask inkMask(const QImage& picture)
{
    return maskOf(picture, true);
}

BitMask whiteMask(const QImage& picture)
{
    return maskOf(picture, false);
}

} // namespace tesmo
