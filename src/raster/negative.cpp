#include "negative.h"

#include "percent_progress.h"
#include "raster_pixels.h"

namespace tesmo {

void negative(QImage& raster, ProgressSink* progress)
{
    RasterPixels pixels(raster);
    PercentProgress shown(progress, QStringLiteral("Негатив: "), qint64(pixels.width()) * pixels.height());
    for (int y = 0; y < pixels.height(); ++y) {
        QRgb* row = pixels.row(y);
        for (int x = 0; x < pixels.width(); ++x)
            row[x] ^= 0x00FFFFFFu;
        // Row by row gives the same percentages as a count per pixel.
        shown.show(qint64(y + 1) * pixels.width());
    }
    shown.clear();
}

} // namespace tesmo
