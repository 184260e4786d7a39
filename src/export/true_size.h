#pragma once

#include <QImage>
#include <QtGlobal>

namespace tesmo {

// Pixels per metre of a picture whose side covers sealSizeMm millimetres, as
// the picture files record it, so that other programs show the seal at its
// true size.
qint32 pixelsPerMetre(int sidePx, int sealSizeMm);

// The same density in pixels per inch, unrounded, for files that record it
// as a fraction (TIFF).
double pixelsPerInch(int sidePx, int sealSizeMm);

// The working raster, carrying its physical size (dots per metre both ways)
// for the picture writers. It shows the raster's own pixels, read-only, and
// must not outlive it: setting the size on a shared copy would copy every
// pixel.
QImage withTrueSize(const QImage& raster, int sealSizeMm);

} // namespace tesmo
