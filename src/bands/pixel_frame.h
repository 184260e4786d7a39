#pragma once

#include "document/units.h"

#include <QImage>
#include <QPoint>

#include <algorithm>
#include <cmath>
#include <optional>

namespace tesmo {

// A point in whole pixels that may lie far beyond the picture.
struct WidePoint {
    qint64 x = 0, y = 0;
};

// Whether a point lies near enough to the picture to be drawn in int
// pixels, and the point so.
inline bool drawable(WidePoint p)
{
    constexpr qint64 Reach = qint64(1) << 30;
    return std::abs(p.x) < Reach && std::abs(p.y) < Reach;
}

inline QPoint narrow(WidePoint p)
{
    return {int(p.x), int(p.y)};
}

// How the frame layers map millimetres onto a target picture: the centre is
// (width div 2, height div 2), and SealSizeMm millimetres span the side
// 2 * min(centre x, centre y), rounded to the nearest pixel, halves to even.
struct PixelFrame {
    int CentreX = 0;
    int CentreY = 0;
    int Side = 0;
    int SealSizeMm = 40;

    static PixelFrame of(const QImage& target, int sealSizeMm)
    {
        const int cx = target.width() / 2, cy = target.height() / 2;
        return {cx, cy, 2 * std::min(cx, cy), sealSizeMm};
    }

    // A length in mm, in whole pixels.
    int length(double mm) const { return int(mmtop(Side, mm, SealSizeMm)); }

    // The same in pixels before rounding, which holds any length.
    double exactLength(double mm) const { return double(Side) * mm / SealSizeMm; }

    // A point in mm from the seal centre, in target pixels.
    QPoint point(double x, double y) const { return {CentreX + length(x), CentreY + length(y)}; }

    // The same for a point that may lie far beyond the picture (an outline
    // typed absurdly large), in 64 bits: none where a coordinate passes 2^52
    // pixels, beyond which a double no longer holds every whole pixel.
    std::optional<WidePoint> widePoint(double x, double y) const
    {
        constexpr double Beyond = 4503599627370496.0; // 2^52
        if (!(std::abs(exactLength(x)) < Beyond && std::abs(exactLength(y)) < Beyond))
            return std::nullopt;
        return WidePoint{CentreX + mmtop(Side, x, SealSizeMm), CentreY + mmtop(Side, y, SealSizeMm)};
    }
};

} // namespace tesmo
