#include "builtin_pictures.h"

#include <QPainter>

#include <cmath>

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
    // A 50 x 20 triangle pointing up (outward in the frame): the black run
    // of each row, from the top row down.
    static constexpr int runs[20][2] = {
        {25, 25}, {24, 26}, {22, 28}, {21, 29}, {20, 30}, {18, 31}, {17, 33}, {16, 34}, {14, 35}, {13, 37},
        {12, 38}, {10, 39}, {9, 41},  {8, 42},  {6, 43},  {5, 45},  {4, 46},  {2, 47},  {1, 48},  {0, 49},
    };
    QImage image = whiteImage(50, 20);
    for (int y = 0; y < 20; ++y)
        for (int x = runs[y][0]; x <= runs[y][1]; ++x)
            image.setPixel(x, y, qRgb(0, 0, 0));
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
    // A plain emblem, 240 x 240: a double ring around an eight-pointed star
    // whose upright points are longer than the slanted ones, with a small
    // ring at its heart. Black on white only: drawn without antialiasing.
    constexpr int Side = 240;
    constexpr double Middle = Side / 2.0;
    QImage image = whiteImage(Side, Side);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 9));
    painter.drawEllipse(QPointF(Middle, Middle), 109, 109);
    painter.setPen(QPen(Qt::black, 3));
    painter.drawEllipse(QPointF(Middle, Middle), 95, 95);

    QPolygonF star;
    for (int i = 0; i < 16; ++i) {
        const double angle = -M_PI / 2 + i * M_PI / 8;
        const double radius = i % 2 == 1 ? 20 : (i % 4 == 0 ? 86 : 58);
        star << QPointF(Middle + radius * std::cos(angle), Middle + radius * std::sin(angle));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPolygon(star);

    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(Middle, Middle), 11, 11);
    painter.setBrush(Qt::black);
    painter.drawEllipse(QPointF(Middle, Middle), 5, 5);
    return image;
}

} // namespace tesmo
