#include "laser_depth_map.h"

#include "document/numbers.h"
#include "document/whole_files.h"
#include "sheet/save_errors.h"

#include <QBuffer>

#include <cmath>
#include <vector>

namespace tesmo {

namespace {

constexpr double MmPerInch = 25.4;
// No ink: farther than any die is wide, and safe to add to.
constexpr double Far = 1e20;

// The squared distances along one line to its nearest zero: the lower
// envelope of the parabolas (x - q)² + f(q) over the line's points q, found
// in one pass (Felzenszwalb and Huttenlocher's method).
void distanceAlongLine(std::vector<double>& f)
{
    const size_t n = f.size();
    std::vector<size_t> vertex(n);      // the parabolas of the envelope, left to right
    std::vector<double> boundary(n + 1); // where each of them starts to be the lowest
    const auto meeting = [&f](size_t q, size_t v) {
        return ((f[q] + double(q) * double(q)) - (f[v] + double(v) * double(v))) / (2.0 * double(q - v));
    };
    size_t k = 0;
    boundary[0] = -Far;
    boundary[1] = Far;
    for (size_t q = 1; q < n; ++q) {
        double s = meeting(q, vertex[k]);
        while (s <= boundary[k]) {
            --k;
            s = meeting(q, vertex[k]);
        }
        ++k;
        vertex[k] = q;
        boundary[k] = s;
        boundary[k + 1] = Far;
    }
    std::vector<double> d(n);
    k = 0;
    for (size_t q = 0; q < n; ++q) {
        while (boundary[k + 1] < double(q))
            ++k;
        const double dx = double(q) - double(vertex[k]);
        d[q] = dx * dx + f[vertex[k]];
    }
    f = d;
}

// The squared distance, in pixels, from each pixel to the nearest ink pixel.
std::vector<double> squaredDistanceToInk(const std::vector<bool>& ink, int side)
{
    std::vector<double> distance(ink.size());
    for (size_t i = 0; i < ink.size(); ++i)
        distance[i] = ink[i] ? 0 : Far;
    std::vector<double> line(static_cast<size_t>(side));
    for (int x = 0; x < side; ++x) {
        for (int y = 0; y < side; ++y)
            line[size_t(y)] = distance[size_t(y) * size_t(side) + size_t(x)];
        distanceAlongLine(line);
        for (int y = 0; y < side; ++y)
            distance[size_t(y) * size_t(side) + size_t(x)] = line[size_t(y)];
    }
    for (int y = 0; y < side; ++y) {
        std::copy_n(distance.begin() + qsizetype(y) * side, side, line.begin());
        distanceAlongLine(line);
        std::copy(line.begin(), line.end(), distance.begin() + qsizetype(y) * side);
    }
    return distance;
}

int pixelsOf(double mm, int dpi)
{
    return int(roundHalfEven(mm / MmPerInch * dpi));
}

} // namespace

QImage laserDepthMap(const QImage& raster, int sealSizeMm, const LaserDie& die)
{
    const int side = std::max(1, pixelsOf(sealSizeMm, die.dpi));
    const int margin = pixelsOf(LaserMarginMm, die.dpi);
    const int cutLine = std::max(1, pixelsOf(LaserCutLineMm, die.dpi));
    const double mmPerPixel = MmPerInch / die.dpi;

    // The raster sampled at the die's pixels, mirrored: each die pixel takes
    // the raster pixel under its centre.
    const QImage source = raster.convertToFormat(QImage::Format_RGB32);
    std::vector<bool> ink(size_t(side) * size_t(side));
    for (int y = 0; y < side; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(
            source.constScanLine(std::min(source.height() - 1, int((y + 0.5) * source.height() / side))));
        for (int x = 0; x < side; ++x) {
            const int sourceX = std::min(source.width() - 1, int((side - x - 0.5) * source.width() / side));
            ink[size_t(y) * size_t(side) + size_t(x)] = (row[sourceX] & 0xFFFFFF) != 0xFFFFFF;
        }
    }
    const std::vector<double> distance = squaredDistanceToInk(ink, side);

    const double slope = std::tan(die.shoulderAngleDeg * M_PI / 180);
    QImage map(side + 2 * margin, side + 2 * margin, QImage::Format_Grayscale8);
    map.fill(255);
    const QRect cut(margin - cutLine, margin - cutLine, side + 2 * cutLine, side + 2 * cutLine);
    for (int y = std::max(0, cut.top()); y <= std::min(map.height() - 1, cut.bottom()); ++y) {
        uchar* row = map.scanLine(y);
        for (int x = std::max(0, cut.left()); x <= std::min(map.width() - 1, cut.right()); ++x)
            row[x] = 0;
    }
    for (int y = 0; y < side; ++y) {
        uchar* row = map.scanLine(y + margin) + margin;
        for (int x = 0; x < side; ++x) {
            const double squared = distance[size_t(y) * size_t(side) + size_t(x)];
            // From the element's edge, half a pixel from the nearest ink pixel's centre.
            const double fromEdgeMm = squared == 0 ? 0 : (std::sqrt(squared) - 0.5) * mmPerPixel;
            const double depthMm
                = fromEdgeMm <= die.shoulderMm ? std::min(LaserReliefMm, fromEdgeMm * slope) : LaserReliefMm;
            row[x] = uchar(roundHalfEven(255 * (1 - depthMm / LaserReliefMm)));
        }
    }
    const int dotsPerMetre = int(roundHalfEven(die.dpi / MmPerInch * 1000));
    map.setDotsPerMeterX(dotsPerMetre);
    map.setDotsPerMeterY(dotsPerMetre);
    return map;
}

QString saveLaserDepthMap(const QImage& raster, int sealSizeMm, const LaserDie& die, const QString& path)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!laserDepthMap(raster, sealSizeMm, die).save(&buffer, "PNG"))
        return cannotWriteText(path, QStringLiteral("не удалось составить PNG"));
    if (const QString problem = replaceWholeFile(path, bytes); !problem.isEmpty())
        return cannotWriteText(path, problem);
    return QString();
}

} // namespace tesmo
