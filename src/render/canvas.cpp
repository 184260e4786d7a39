/*
 * Draws on 32-bit images for the renderer and the raster tools: white images, filled ellipses and
 * polygons through QPainter without antialiasing, a Bresenham line that stops short of its end,
 * and pixel reads and writes that pass over places outside the image. Each call works only on the
 * image passed in and keeps no state.
 */
#include "canvas.h"

#include <QPainter>

#include <cstdlib>

namespace tesmo::canvas {

namespace {

void preparePainter(QPainter& painter, QRgb pen, QRgb brush)
{
    // Without antialiasing every drawn pixel takes exactly the pen or the brush colour, with no
    // blended edge pixels.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor::fromRgb(pen), 0)); // cosmetic 1-pixel pen
    painter.setBrush(QColor::fromRgb(brush));
}

} // namespace

QImage whiteImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

void clearWhite(QImage& image)
{
    image.fill(Qt::white);
}

void ellipse(QImage& image, int left, int top, int right, int bottom, QRgb pen, QRgb brush)
{
    // A box with no width or height draws nothing.
    if (right - left < 1 || bottom - top < 1)
        return;
    QPainter painter(&image);
    preparePainter(painter, pen, brush);
    // With a one-pixel pen QPainter covers one pixel more than the rectangle's width and height,
    // so the ellipse spans left to right − 1: left 10 and right 20 give width 9, covering x 10 to
    // 19.
    painter.drawEllipse(QRect(left, top, right - left - 1, bottom - top - 1));
}

void polygon(QImage& image, const QPolygon& points, QRgb pen, QRgb brush)
{
    if (points.isEmpty())
        return;
    QPainter painter(&image);
    preparePainter(painter, pen, brush);
    painter.drawPolygon(points);
}

void lineWithoutEnd(QImage& image, QPoint from, QPoint to, QRgb pen)
{
    // Bresenham, stopping one pixel short of the end point.
    int x = from.x(), y = from.y();
    // dy is kept negative so that one error term serves every direction of the line.
    const int dx = std::abs(to.x() - x), dy = -std::abs(to.y() - y);
    const int sx = x < to.x() ? 1 : -1, sy = y < to.y() ? 1 : -1;
    int error = dx + dy;
    // The end point is never set; a line from a point to itself draws nothing.
    while (x != to.x() || y != to.y()) {
        setPixel(image, x, y, pen);
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += sx;
        }
        // Both tests can pass in one step, which moves diagonally.
        if (twice <= dx) {
            error += dx;
            y += sy;
        }
    }
}

QRgb pixel(const QImage& image, int x, int y)
{
    // A place outside the image reads as opaque white.
    if (!image.valid(x, y))
        return qRgb(255, 255, 255);
    // The alpha byte is set to opaque, so the colour read is the same whether or not the image
    // stores alpha.
    return image.pixel(x, y) | 0xFF000000u;
}

void setPixel(QImage& image, int x, int y, QRgb colour)
{
    if (image.valid(x, y))
        image.setPixel(x, y, colour);
}

} // namespace tesmo::canvas
