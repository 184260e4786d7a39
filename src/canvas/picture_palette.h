#pragma once

#include <QHash>
#include <QImage>
#include <QList>

#include <optional>

namespace tesmo {

// The colour of a pixel on a transparent ground: transparent black for pure
// white, the colour made opaque otherwise.
QRgb onTransparentGround(QRgb colour);

// The colours of a picture of 32 bits a pixel (RGB32 or ARGB32) that has
// few: at most 256 distinct ones, in the order first met row by row, and
// each pixel's index among them. A seal has few colours, and a file of 8-bit
// palette indices is written far faster than one of full colours; row by
// row, it needs no indexed copy of the whole picture.
class PicturePalette {
public:
    static constexpr int MaxColours = 256;

    // Nothing when the picture has more colours or another format. With a
    // transparent ground, the colours are those of onTransparentGround; an
    // RGB32 picture's colours are opaque (its alpha byte 0xFF).
    static std::optional<PicturePalette> of(const QImage& picture, bool transparentGround = false);

    const QList<QRgb>& colours() const { return colours_; }

    // The indices of the pixels of the picture's row y, one byte each.
    void indexRow(const QImage& picture, int y, uchar* target) const;

private:
    PicturePalette(bool opaque, bool transparentGround);
    QRgb colourOf(QRgb pixel) const
    {
        if (transparentGround_)
            return onTransparentGround(pixel);
        return opaque_ ? pixel | 0xFF000000 : pixel;
    }

    bool opaque_;
    bool transparentGround_;
    QList<QRgb> colours_;
    QHash<QRgb, uchar> indexOf_;
};

} // namespace tesmo
