/*
 * Derives the density that records a seal's physical size from its side in pixels and its size in
 * millimetres, and stamps it on a read-only view of the working raster for the picture writers.
 */
#include "true_size.h"

#include "document/numbers.h"

#include <algorithm>

namespace tesmo {

namespace {

constexpr double MillimetresPerInch = 25.4;

} // namespace

qint32 pixelsPerMetre(int sidePx, int sealSizeMm)
{
    // The side's pixels over its millimetres, scaled to a metre and rounded by roundHalfEven: 1000
    // px across 40 mm gives 25000.
    return qint32(roundHalfEven(sidePx * 1000.0 / sealSizeMm));
}

double pixelsPerInch(int sidePx, int sealSizeMm)
{
    return sidePx * MillimetresPerInch / sealSizeMm;
}

QImage withTrueSize(const QImage& raster, int sealSizeMm)
{
    QImage picture(raster.constBits(), raster.width(), raster.height(), raster.bytesPerLine(),
                   raster.format());
    picture.setColorTable(raster.colorTable());
    // The seal's field spans the smaller side, as the renderer lays it out.
    const qint32 perMetre = pixelsPerMetre(std::min(raster.width(), raster.height()), sealSizeMm);
    picture.setDotsPerMeterX(perMetre);
    picture.setDotsPerMeterY(perMetre);
    return picture;
}

} // namespace tesmo
