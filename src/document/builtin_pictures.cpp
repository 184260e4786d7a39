#include "builtin_pictures.h"

#include <QPainter>

namespace tesmo {

namespace {

QImage whiteImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

} // namespace

QImage builtinFramePicture()
{
    // A 50 x 20 triangle pointing outward: row y holds the black run whose
    // half width grows with the distance from the top.
    QImage image = whiteImage(50, 20);
    for (int y = 0; y < 20; ++y) {
        const int half = (y * 25) / 20;
        for (int x = 25 - half; x < 25 + half; ++x)
            image.setPixel(x, y, qRgb(0, 0, 0));
    }
    return image;
}

QImage builtinUnderlinePicture()
{
    // A short dash with a gap: 20 x 6.
    QImage image = whiteImage(20, 6);
    for (int y = 1; y < 5; ++y)
        for (int x = 2; x < 18; ++x)
            image.setPixel(x, y, qRgb(0, 0, 0));
    return image;
}

QImage builtinCentrePicture()
{
    // A five-pointed star in a ring: 100 x 100.
    QImage image = whiteImage(100, 100);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, 6));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(50, 50), 45, 45);
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        const double radius = (i % 2 == 0) ? 36 : 14;
        const double angle = -M_PI / 2 + i * M_PI / 5;
        star << QPointF(50 + radius * std::cos(angle), 50 + radius * std::sin(angle));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPolygon(star);
    return image;
}

} // namespace tesmo
