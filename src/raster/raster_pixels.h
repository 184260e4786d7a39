#pragma once

#include <QImage>
#include <QRgb>

namespace tesmo {

// The working raster holds 32-bit pixels (0xFFRRGGBB); every tool works
// straight on its scan lines.
constexpr QRgb WhitePixel = 0xFFFFFFFFu;

// White is what the tools leave alone; any other colour is ink.
inline bool isWhite(QRgb pixel)
{
    return (pixel & 0x00FFFFFFu) == 0x00FFFFFFu;
}

inline bool sameColour(QRgb a, QRgb b)
{
    return ((a ^ b) & 0x00FFFFFFu) == 0;
}

// The scan lines of a raster in Format_RGB32, taken once (QImage::scanLine
// checks for sharing at every call).
class RasterPixels {
public:
    explicit RasterPixels(QImage& raster)
        : bits_(raster.bits())
        , bytesPerLine_(raster.bytesPerLine())
        , width_(raster.width())
        , height_(raster.height())
    {
    }

    int width() const { return width_; }
    int height() const { return height_; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    QRgb* row(int y) const { return reinterpret_cast<QRgb*>(bits_ + qsizetype(y) * bytesPerLine_); }
    QRgb& at(int x, int y) const { return row(y)[x]; }

private:
    uchar* bits_;
    qsizetype bytesPerLine_;
    int width_;
    int height_;
};

} // namespace tesmo
