#include "flood_fill.h"

#include "raster_pixels.h"

#include <algorithm>
#include <vector>

namespace tesmo {

void floodFill(QImage& raster, QPoint seed, QRgb colour)
{
    RasterPixels pixels(raster);
    if (!pixels.contains(seed.x(), seed.y()))
        return;
    const QRgb area = pixels.at(seed.x(), seed.y());
    colour |= 0xFF000000u;
    if (sameColour(area, colour))
        return; // nothing would change (and the walk below would never end)

    // Each entry is a pixel from which to fill its row's run of the area's
    // colour; the rows above and below the run then seed their own runs.
    std::vector<QPoint> seeds{seed};
    while (!seeds.empty()) {
        const QPoint p = seeds.back();
        seeds.pop_back();
        QRgb* row = pixels.row(p.y());
        if (row[p.x()] != area)
            continue; // filled from another seed meanwhile
        int left = p.x(), right = p.x();
        while (left > 0 && row[left - 1] == area)
            --left;
        while (right + 1 < pixels.width() && row[right + 1] == area)
            ++right;
        std::fill(row + left, row + right + 1, colour);
        for (int y : {p.y() - 1, p.y() + 1}) {
            if (y < 0 || y >= pixels.height())
                continue;
            const QRgb* next = pixels.row(y);
            for (int x = left; x <= right; ++x)
                if (next[x] == area && (x == left || next[x - 1] != area))
                    seeds.push_back({x, y});
        }
    }
}

} // namespace tesmo
