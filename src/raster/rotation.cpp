#include "rotation.h"

#include "document/numbers.h"
#include "percent_progress.h"
#include "raster_pixels.h"

#include <cmath>
#include <cstring>
#include <numbers>

namespace tesmo {

void rotateRaster(QImage& raster, QImage& rimage, int degrees, ProgressSink* progress)
{
    const double theta = degrees * std::numbers::pi / 180;
    const double cs = std::cos(theta);
    const double sn = std::sin(theta);

    if (rimage.size() != raster.size() || rimage.format() != QImage::Format_RGB32)
        rimage = QImage(raster.size(), QImage::Format_RGB32);
    std::memcpy(rimage.bits(), raster.constBits(), size_t(raster.sizeInBytes()));
    raster.fill(WhitePixel);
    RasterPixels from(rimage);
    RasterPixels to(raster);

    const int width = to.width(), height = to.height();
    const int centre = int(idiv(width, 2));
    auto paint = [&to](int x, int y, QRgb colour) {
        if (to.contains(x, y))
            to.at(x, y) = colour;
    };
    PercentProgress shown(progress, QStringLiteral("Поворот печати: "), qint64(width) * height);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            const QRgb colour = from.at(x, y);
            if (isWhite(colour))
                continue;
            const int newX = centre + int(roundHalfEven((x - centre) * cs - (y - centre) * sn));
            const int newY = centre + int(roundHalfEven((y - centre) * cs + (x - centre) * sn));
            if (x + 1 < width && sameColour(from.at(x + 1, y), colour))
                paint(newX + 1, newY, colour);
            paint(newX, newY, colour);
        }
        shown.show(qint64(x + 1) * height); // the same percentages as a count per pixel
    }
    shown.clear();
}

} // namespace tesmo
