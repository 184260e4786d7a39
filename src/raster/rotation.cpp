#include "rotation.h"

#include "document/numbers.h"
#include "percent_progress.h"
#include "raster_pixels.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace tesmo {

namespace {

// The turn is defined pixel by pixel, columns outer and rows inner, later
// pixels overwriting earlier ones; walking down the raster's columns costs a
// cache miss a pixel, so the pixels are read tile by tile instead and each
// painted place keeps a mark of the pixel that painted it, to let only a
// later one (in the written order) paint over it. Two pixels that paint one
// place lie at most 2 apart on each axis (the turn keeps distances, rounding
// moves a place by half a pixel on each axis, and the right-hand neighbour
// adds one), so their columns and rows modulo 8 tell their order.
class PaintOrder {
public:
    static constexpr quint8 Unpainted = 0;

    // A pixel's mark: a set top bit, then its column and row modulo 8.
    static quint8 mark(int x, int y) { return quint8(0x80 | (x & 7) << 3 | (y & 7)); }

    // Whether the pixel marked `later` comes after the one marked `earlier`,
    // for two pixels at most 2 apart: columns first, then rows.
    static bool comesAfter(quint8 later, quint8 earlier)
    {
        const int columns = difference(later >> 3, earlier >> 3);
        return columns != 0 ? columns > 0 : difference(later, earlier) > 0;
    }

private:
    // a - b for the residues modulo 8 of two numbers less than 4 apart.
    static int difference(int a, int b) { return ((a - b + 4) & 7) - 4; }
};

// The turned picture with the mark of the pixel that painted each place.
// The marks alone tell a painted place, so that painting reads no pixel.
class TurnedPicture {
public:
    TurnedPicture(QImage& target, std::vector<quint8>& marks)
        : pixels_(target)
        , marks_(marks)
    {
        marks_.assign(size_t(target.width()) * size_t(target.height()), PaintOrder::Unpainted);
    }

    // Paints (x, y) with the colour of the pixel marked `mark`, unless a
    // later pixel has painted it already. Places outside are dropped.
    void paint(int x, int y, QRgb colour, quint8 mark)
    {
        if (!pixels_.contains(x, y))
            return;
        quint8& painter = marks_[size_t(y) * size_t(pixels_.width()) + size_t(x)];
        if (painter != PaintOrder::Unpainted && !PaintOrder::comesAfter(mark, painter))
            return;
        pixels_.at(x, y) = colour;
        painter = mark;
    }

private:
    RasterPixels pixels_;
    std::vector<quint8>& marks_;
};

} // namespace

void rotateRaster(QImage& raster, RotationScratch& scratch, int degrees, ProgressSink* progress)
{
    const double theta = degrees * std::numbers::pi / 180;
    const double cs = std::cos(theta);
    const double sn = std::sin(theta);

    // The turn is painted on white in `rimage`, which then changes places
    // with the raster and so holds the raster as it was.
    QImage& rimage = scratch.rimage;
    if (rimage.size() != raster.size() || rimage.format() != QImage::Format_RGB32)
        rimage = QImage(raster.size(), QImage::Format_RGB32);
    rimage.fill(WhitePixel);
    TurnedPicture turned(rimage, scratch.marks);

    const int width = raster.width(), height = raster.height();
    const int centre = int(idiv(width, 2));
    // The products of the turn, each worked out as written, once a column
    // instead of once a pixel.
    const size_t columns = size_t(width);
    std::vector<double> columnCos(columns), columnSin(columns);
    for (int x = 0; x < width; ++x) {
        columnCos[size_t(x)] = (x - centre) * cs;
        columnSin[size_t(x)] = (x - centre) * sn;
    }
    // Square tiles, so that the places painted from one tile lie together
    // in the cache; small enough that a tile is less than 1% of the smallest
    // raster, so that the progress still shows every percentage.
    constexpr int Tile = 16;
    PercentProgress shown(progress, QStringLiteral("Поворот печати: "), qint64(width) * height);
    qint64 visited = 0;
    for (int top = 0; top < height; top += Tile) {
        const int bottom = std::min(top + Tile, height);
        for (int left = 0; left < width; left += Tile) {
            const int right = std::min(left + Tile, width);
            for (int y = top; y < bottom; ++y) {
                const QRgb* line = reinterpret_cast<const QRgb*>(raster.constScanLine(y));
                QRgb common = WhitePixel; // the bits set in every pixel: white only where all are
                for (int x = left; x < right; ++x)
                    common &= line[x];
                if (isWhite(common))
                    continue;
                const double rowCos = (y - centre) * cs, rowSin = (y - centre) * sn;
                for (int x = left; x < right; ++x) {
                    const QRgb colour = line[x];
                    if (isWhite(colour))
                        continue;
                    const int newX = centre + nearestPixel(columnCos[size_t(x)] - rowSin);
                    const int newY = centre + nearestPixel(rowCos + columnSin[size_t(x)]);
                    const quint8 mark = PaintOrder::mark(x, y);
                    if (x + 1 < width && sameColour(line[x + 1], colour))
                        turned.paint(newX + 1, newY, colour, mark);
                    turned.paint(newX, newY, colour, mark);
                }
            }
            visited += qint64(right - left) * (bottom - top);
            shown.show(visited); // every percentage, as a count per pixel shows them
        }
    }
    shown.clear();
    raster.swap(rimage);
}

} // namespace tesmo
