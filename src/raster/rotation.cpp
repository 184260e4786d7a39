#include "rotation.h"

#include "document/numbers.h"
#include "percent_progress.h"
#include "raster_pixels.h"
#include "wide_vectors.h"

#include <QRect>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace tesmo {

namespace {

// The turn is defined pixel by pixel: columns outer and rows inner, each
// inked pixel painted at its new place, later pixels over earlier ones.
// Painted in that order the turned picture is written all over at every
// column, so it is painted square by square instead: each square gets the
// pixels that land in it, still in the turn's own order, on a small canvas
// that stays in the cache, and then goes to the raster whole.
constexpr int TileSide = 192;

// The pixels are read in pieces of a column this long; a map of the pieces
// that hold any ink lets the white ones be passed over.
constexpr int PieceRows = 16;

// A pixel paints the places within half a pixel of its exact turned place
// on each axis, and its right-hand neighbour's place one further right; so
// the pixels that paint a square have their exact places within 1.5 of it
// on the left and 0.5 on the other sides. The square widened by half a
// pixel more, against rounding in the corners of the figure, is turned back
// to find them.
constexpr double ReachLeft = 2, Reach = 1;

// The canvas of a square, with room around it for every place painted by
// those pixels: the rows taken for a column reach up to a pixel beyond the
// turned-back figure, rounding adds half a pixel and the right-hand
// neighbour one more, so no place lies more than ReachLeft + 1.5 (left) or
// Reach + 2.5 (right) outside the square.
constexpr int Margin = 5;
constexpr int CanvasSide = TileSide + 2 * Margin;

// For each band of PieceRows rows and each column, whether that piece of the
// column holds ink; the pieces of a band lie together, in the raster's own
// order, so the map is built and read along its rows.
void mapInkedPieces(const QImage& raster, std::vector<quint8>& inked)
{
    const int width = raster.width(), height = raster.height();
    const int pieces = (height + PieceRows - 1) / PieceRows;
    inked.resize(size_t(width) * size_t(pieces));
    std::vector<QRgb> common(static_cast<size_t>(width));
    for (int piece = 0; piece < pieces; ++piece) {
        std::fill(common.begin(), common.end(), WhitePixel);
        const int bottom = std::min(height, (piece + 1) * PieceRows);
        for (int y = piece * PieceRows; y < bottom; ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(raster.constScanLine(y));
            for (int x = 0; x < width; ++x)
                common[size_t(x)] &= line[x]; // white only where every pixel is
        }
        quint8* band = inked.data() + size_t(piece) * size_t(width);
        for (int x = 0; x < width; ++x)
            band[x] = !isWhite(common[size_t(x)]);
    }
}

// The turn of the raster about its centre, with the products of its
// formulas worked out once a row instead of once a pixel.
class Turn {
public:
    Turn(int degrees, int side)
        : centre_(int(idiv(side, 2)))
    {
        const double theta = degrees * std::numbers::pi / 180;
        cs_ = std::cos(theta);
        sn_ = std::sin(theta);
        // Whole pieces, so that a piece's places are worked out all at once.
        const int rows = (side + PieceRows - 1) / PieceRows * PieceRows;
        rowCos_.resize(size_t(rows));
        rowSin_.resize(size_t(rows));
        for (int y = 0; y < rows; ++y) {
            rowCos_[size_t(y)] = (y - centre_) * cs_;
            rowSin_[size_t(y)] = (y - centre_) * sn_;
        }
    }

    int centre() const { return centre_; }
    double cs() const { return cs_; }
    double sn() const { return sn_; }
    // nearest((x − c)·cs − (y − c)·sn) from the column's product.
    int dx(double columnCos, int y) const { return nearestPixel(columnCos - rowSin_[size_t(y)]); }
    // nearest((y − c)·cs + (x − c)·sn) from the column's product.
    int dy(double columnSin, int y) const { return nearestPixel(rowCos_[size_t(y)] + columnSin); }

private:
    int centre_;
    double cs_ = 1, sn_ = 0;
    std::vector<double> rowCos_, rowSin_;
};

// The raster points whose turned places lie in a square of the turned
// picture widened by the reach: the square turned back, a four-sided figure.
class TurnedBackSquare {
public:
    TurnedBackSquare(const QRect& square, const Turn& turn)
    {
        const double left = square.left() - ReachLeft, right = square.right() + Reach;
        const double top = square.top() - Reach, bottom = square.bottom() + Reach;
        const double cornersX[4] = {left, right, right, left}, cornersY[4] = {top, top, bottom, bottom};
        const double c = turn.centre();
        for (int i = 0; i < 4; ++i) {
            x_[i] = c + (cornersX[i] - c) * turn.cs() + (cornersY[i] - c) * turn.sn();
            y_[i] = c - (cornersX[i] - c) * turn.sn() + (cornersY[i] - c) * turn.cs();
        }
        for (int i = 0; i < 4; ++i) {
            const int j = (i + 1) % 4;
            slope_[i] = x_[i] == x_[j] ? 0 : (y_[j] - y_[i]) / (x_[j] - x_[i]);
        }
    }

    // The columns the figure spans, within the raster's `width`.
    int firstColumn() const { return std::max(0, int(std::ceil(*std::min_element(x_, x_ + 4)))); }
    int lastColumn(int width) const
    {
        return std::min(width - 1, int(std::floor(*std::max_element(x_, x_ + 4))));
    }

    // The rows of column x that the figure covers, widened to whole pixels
    // and kept within the raster's `height`; false when there are none.
    bool rows(int x, int height, int& first, int& last) const
    {
        double low = HUGE_VAL, high = -HUGE_VAL;
        for (int i = 0; i < 4; ++i) {
            const int j = (i + 1) % 4;
            if (x_[i] == x_[j] || x < std::min(x_[i], x_[j]) || x > std::max(x_[i], x_[j]))
                continue;
            const double y = y_[i] + (x - x_[i]) * slope_[i];
            low = std::min(low, y);
            high = std::max(high, y);
        }
        if (low > high)
            return false;
        first = std::max(0, int(std::floor(low)));
        last = std::min(height - 1, int(std::ceil(high)));
        return first <= last;
    }

private:
    double x_[4], y_[4];
    double slope_[4]; // of the edge from corner i to the next
};

// Paints the square of the turned picture: its canvas starts white, gets
// every pixel that lands in it in the turn's order, and is copied into
// `turned`. Places outside the raster stay on the canvas.
WIDE_VECTORS void paintSquare(const QRect& square, const QImage& raster, const std::vector<quint8>& inked,
                              const Turn& turn, std::vector<QRgb>& canvas, RasterPixels& turned)
{
    canvas.assign(size_t(CanvasSide) * CanvasSide + 1, WhitePixel);
    // Places that are not painted go to the extra pixel at the end, so that
    // the loop over a piece takes no branch per pixel.
    const size_t nowhere = size_t(CanvasSide) * CanvasSide;
    const int width = raster.width(), height = raster.height();
    const int fromCentreX = turn.centre() - (square.left() - Margin);
    const int fromCentreY = turn.centre() - (square.top() - Margin);
    const uchar* bits = raster.constBits();
    const qsizetype bytesPerLine = raster.bytesPerLine();

    const TurnedBackSquare source(square, turn);
    const int lastColumn = source.lastColumn(width);
    for (int x = source.firstColumn(); x <= lastColumn; ++x) {
        int first = 0, last = 0;
        if (!source.rows(x, height, first, last))
            continue;
        const double columnCos = (x - turn.centre()) * turn.cs(), columnSin = (x - turn.centre()) * turn.sn();
        const bool lastOfRow = x + 1 == width;
        for (int piece = first / PieceRows; piece <= last / PieceRows; ++piece) {
            if (!inked[size_t(piece) * size_t(width) + size_t(x)])
                continue;
            const int pieceTop = piece * PieceRows;
            int place[PieceRows]; // on the canvas, of each pixel of the piece
            for (int i = 0; i < PieceRows; ++i)
                place[i] = turn.dx(columnCos, pieceTop + i) + fromCentreX
                           + CanvasSide * (turn.dy(columnSin, pieceTop + i) + fromCentreY);
            const int from = std::max(first, pieceTop), to = std::min(last, pieceTop + PieceRows - 1);
            // A column is read one pixel a row, and a row's cache line holds
            // 16 pixels, so a line serves 16 columns in turn. Once every 16
            // columns the lines 8 columns ahead are asked for, to arrive
            // while these are read.
            if (x % 16 == 8 && x + 8 < width)
                for (int y = from; y <= to; ++y)
                    __builtin_prefetch(bits + qsizetype(y) * bytesPerLine + qsizetype(x + 8) * 4);
            for (int y = from; y <= to; ++y) {
                const QRgb* pixel = reinterpret_cast<const QRgb*>(bits + qsizetype(y) * bytesPerLine) + x;
                const QRgb colour = *pixel;
                const bool ink = !isWhite(colour);
                const size_t at = size_t(place[y - pieceTop]);
                const bool runGoesOn = ink && !lastOfRow && sameColour(pixel[1], colour);
                canvas[runGoesOn ? at + 1 : nowhere] = colour;
                canvas[ink ? at : nowhere] = colour;
            }
        }
    }

    const QRect inRaster = square.intersected(QRect(0, 0, turned.width(), turned.height()));
    for (int y = inRaster.top(); y <= inRaster.bottom(); ++y) {
        const QRgb* from = canvas.data() + size_t(y - square.top() + Margin) * CanvasSide + Margin;
        std::copy(from, from + inRaster.width(), turned.row(y) + inRaster.left());
    }
}

} // namespace

void rotateRaster(QImage& raster, RotationScratch& scratch, int degrees, ProgressSink* progress)
{
    const int width = raster.width(), height = raster.height();
    const Turn turn(degrees, width);
    mapInkedPieces(raster, scratch.inkedPieces);

    // `rimage` keeps the raster as it was and is read; the raster gets the
    // turn, square by square, every place of it written.
    QImage& rimage = scratch.rimage;
    if (rimage.size() != raster.size() || rimage.format() != QImage::Format_RGB32)
        rimage = QImage(raster.size(), QImage::Format_RGB32);
    raster.swap(rimage);
    RasterPixels turned(raster);

    // The turn is counted pixel by pixel; the squares show the same
    // percentages, each one.
    PercentProgress shown(progress, QStringLiteral("Поворот печати: "), qint64(width) * height);
    qint64 done = 0;
    for (int top = 0; top < height; top += TileSide) {
        for (int left = 0; left < width; left += TileSide) {
            const QRect square(left, top, TileSide, TileSide);
            paintSquare(square, rimage, scratch.inkedPieces, turn, scratch.canvas, turned);
            done += qint64(std::min(TileSide, width - left)) * std::min(TileSide, height - top);
            shown.showEachUpTo(done);
        }
    }
    shown.clear();
}

} // namespace tesmo
