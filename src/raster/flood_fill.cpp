#include "flood_fill.h"

#include "raster_pixels.h"

#include <algorithm>
#include <vector>

namespace tesmo {

namespace {

// Pixels left..right of row y.
struct Run {
    int y, left, right;
};

// A pixel from which to fill its row's run of the area's colour, and the run
// it was found from: that run is filled already, so its row need not be
// looked at again where the run covers it.
struct Seed {
    int x, y;
    Run from;
};

} // namespace

void floodFill(QImage& raster, QPoint seed, QRgb colour)
{
    RasterPixels pixels(raster);
    if (!pixels.contains(seed.x(), seed.y()))
        return;
    const QRgb area = pixels.at(seed.x(), seed.y());
    colour |= 0xFF000000u;
    if (sameColour(area, colour))
        return; // nothing would change (and the walk below would never end)

    std::vector<Seed> seeds{{seed.x(), seed.y(), {seed.y(), 0, -1}}};
    // One seed for each run of the area's colour in row y from column first to last.
    auto seedRuns = [&](int y, int first, int last, const Run& from) {
        const QRgb* row = pixels.row(y);
        bool inRun = false;
        for (int x = first; x <= last; ++x) {
            const bool inArea = row[x] == area;
            if (inArea && !inRun)
                seeds.push_back({x, y, from});
            inRun = inArea;
        }
    };
    while (!seeds.empty()) {
        const Seed s = seeds.back();
        seeds.pop_back();
        QRgb* row = pixels.row(s.y);
        if (row[s.x] != area)
            continue; // filled from another seed meanwhile
        Run run{s.y, s.x, s.x};
        while (run.left > 0 && row[run.left - 1] == area)
            --run.left;
        while (run.right + 1 < pixels.width() && row[run.right + 1] == area)
            ++run.right;
        std::fill(row + run.left, row + run.right + 1, colour);
        for (int y : {s.y - 1, s.y + 1}) {
            if (y < 0 || y >= pixels.height())
                continue;
            if (y == s.from.y) { // only beyond the ends of the run this one was found from
                seedRuns(y, run.left, s.from.left - 1, run);
                seedRuns(y, s.from.right + 1, run.right, run);
            } else {
                seedRuns(y, run.left, run.right, run);
            }
        }
    }
}

} // namespace tesmo
