#pragma once

#include <QImage>
#include <QPoint>
#include <QPolygon>
#include <QRegion>
#include <QRgb>

#include <algorithm>
#include <span>

namespace tesmo {

// The few drawing operations the seal layers use, on a QImage, always
// without antialiasing: a drawn picture holds only white and the colours it
// was given. Coordinates outside the image are clipped. Every image drawn
// on is 32 bits a pixel (QImage::Format_RGB32), written straight into its
// scan lines.
namespace canvas {

// A new white image of the given size, 32 bits per pixel.
QImage whiteImage(int width, int height);

// Fills the whole image with white.
void clearWhite(QImage& image);

// A filled ellipse inside the box left <= x < right, top <= y < bottom,
// edged by a 1-pixel pen. Nothing is drawn inside `leaveOut`: the pixels
// around it are exactly those of the whole ellipse.
void ellipse(QImage& image, int left, int top, int right, int bottom, QRgb pen, QRgb brush,
             const QRegion& leaveOut = QRegion());

// A filled ellipse of any size about `centre` with the half axes ra and rb
// in pixels, row by row from its equation: for an ellipse far too large for
// ellipse() (whose rim crosses the picture as a nearly straight line).
void ellipseByRows(QImage& image, QPointF centre, double ra, double rb, QRgb colour);

// Boxes, a band of rows each, well inside the ellipse that ellipse() draws
// in the same box and together covering most of it (empty for a small one).
// Drawing around them and filling them is far cheaper than drawing whole.
QRegion insideEllipse(int left, int top, int right, int bottom);

// Fills the part of the region that lies in the image.
void fillRegion(QImage& image, const QRegion& region, QRgb colour);

// A filled polygon edged by a 1-pixel pen. The fill covers the pixels whose
// integer coordinates lie inside (even-odd rule, left and top edges
// included); the pen covers every pixel of the straight lines between
// consecutive corners, both ends included, so a polygon of one point is one
// pixel. Written straight into the scan lines: cheap enough to fill a
// million small cells.
void polygon(QImage& image, std::span<const QPoint> points, QRgb pen, QRgb brush);
void polygon(QImage& image, const QPolygon& points, QRgb pen, QRgb brush);

// Fills polygons into one image, each exactly as polygon() does. Made once
// for a loop that fills many small cells, it spares each cell the set-up.
class PolygonFiller {
public:
    explicit PolygonFiller(QImage& image);

    void fill(std::span<const QPoint> points, QRgb pen, QRgb brush);

    // One column of a warped grid of cells in one colour: cell r, drawn where
    // ink[r] is set, has the corners first[r], second[r], second[r + 1],
    // first[r + 1] in that order (the order the pen follows). The same pixels
    // as fill() for each cell; a cell within 3 x 3 pixels, as nearly all are,
    // is copied from its pattern drawn once beforehand.
    void fillColumn(std::span<const QPoint> first, std::span<const QPoint> second,
                    std::span<const unsigned char> ink, QRgb colour);

private:
    void put(int x, int y, QRgb colour)
    {
        if (x < 0 || y < top_ || x >= width_ || y > bottom_)
            return;
        line(y)[x] = colour;
    }

    // Pixels left..right of row y, which lies in the image.
    void span(int y, int left, int right, QRgb colour)
    {
        left = std::max(left, 0);
        right = std::min(right, width_ - 1);
        if (left <= right)
            std::fill(line(y) + left, line(y) + right + 1, colour);
    }

    // The inside of the polygon in rows top..bottom.
    void fillInside(std::span<const QPoint> points, int top, int bottom, QRgb brush);
    QRgb* line(int y) { return reinterpret_cast<QRgb*>(bits_ + qsizetype(y) * bytesPerLine_); }

    QImage& image_;
    int width_;
    int top_, bottom_; // the rows written
    uchar* bits_;
    qsizetype bytesPerLine_;
};

// A 1-pixel line from `from` to `to`, leaving out the end pixel (move-to / line-to).
void lineWithoutEnd(QImage& image, QPoint from, QPoint to, QRgb pen);

// Pixel access that ignores points outside the image; reads outside give white.
QRgb pixel(const QImage& image, int x, int y);
void setPixel(QImage& image, int x, int y, QRgb colour);

// Draws a one-colour mask (every pixel that is not white is ink) stretched
// onto the box of `width` x `height` pixels whose top left corner is
// (left, top): each box pixel covered by ink becomes `colour`, the others keep
// what lies beneath, since white is transparent (so a white colour draws
// nothing). Where several mask pixels fall onto one, ink wins, so thin lines
// survive shrinking. The box may reach beyond the image; an empty box draws nothing.
void drawStretchedMask(QImage& image, const QImage& mask, qint64 left, qint64 top, qint64 width,
                       qint64 height, QRgb colour);

} // namespace canvas
} // namespace tesmo
