#include "rotation.h"

#include "document/numbers.h"
#include "percent_progress.h"
#include "raster_pixels.h"

#include <cmath>
#include <numbers>

namespace tesmo {

void rotateRaster(QImage& raster, QImage& rimage, int degrees, ProgressSink* progress)
{
    const double theta = degrees * std::numbers::pi / 180;
    const double cs = std::cos(theta), sn = std::sin(theta);
    const int width = raster.width(), height = raster.height();
    const int c = int(idiv(width, 2));

    // The raster as it was, to read from; the raster itself turns white and
    // receives the turned pixels.
    rimage = raster;
    raster.fill(WhitePixel);
    const RasterPixels before(rimage);
    const RasterPixels turned(raster);
    auto paint = [&](int x, int y, QRgb colour) {
        if (turned.contains(x, y))
            turned.at(x, y) = colour;
    };

    PercentProgress shown(progress, QStringLiteral("Поворот печати: "), qint64(width) * height);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            const QRgb p = before.at(x, y);
            if (isWhite(p))
                continue;
            const int newX = c + nearestPixel((x - c) * cs - (y - c) * sn);
            const int newY = c + nearestPixel((y - c) * cs + (x - c) * sn);
            if (x + 1 < width && sameColour(before.at(x + 1, y), p))
                paint(newX + 1, newY, p);
            paint(newX, newY, p);
        }
        // A column is a small step of the whole: each percentage is shown as
        // a count per pixel would show it.
        shown.showEachUpTo(qint64(x + 1) * height);
    }
    shown.clear();
}

} // namespace tesmo
