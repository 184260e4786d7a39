#pragma once

#include "document/units.h"

#include <QImage>
#include <QPoint>

#include <algorithm>

namespace tesmo {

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

    // A point in mm from the seal centre, in target pixels.
    QPoint point(double x, double y) const { return {CentreX + length(x), CentreY + length(y)}; }
};

} // namespace tesmo
