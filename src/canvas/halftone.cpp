#include "halftone.h"

#include "document/numbers.h"

#include <QPainter>

#include <cmath>
#include <numbers>

namespace tesmo {

namespace {

// Fewer pixels to a period than this, and a dot or its gap at half grey is
// under two pixels wide: the raster's own grid then shows through (at 45°
// a period of three pixels is drawn as a chequerboard of pixels).
constexpr double MinPeriodPx = 4.0;

// The picture at sizePx on white paper, as grey levels.
QImage greyOnWhite(const QImage& picture, QSize sizePx)
{
    QImage flat(sizePx, QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint(0, 0), sizePx), picture);
    painter.end();
    return flat.convertToFormat(QImage::Format_Grayscale8);
}

} // namespace

double halftonePeriodMm(const HalftoneScreen& screen)
{
    return 10.0 / screen.linesPerCm;
}

QImage halftoneMask(const QImage& picture, QSize sizePx, double pixelsPerMm, const HalftoneScreen& screen)
{
    QImage bits(sizePx, QImage::Format_Mono);
    bits.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    bits.fill(0);
    if (sizePx.isEmpty() || picture.isNull())
        return bits;
    const QImage grey = greyOnWhite(picture, sizePx);

    // Screen coordinates in periods: (s, t) along and across the screen's
    // direction, dots centred where both are whole.
    const double periodPx = halftonePeriodMm(screen) * pixelsPerMm;
    const double turn = std::fmod(screen.angleDeg, 360.0) * std::numbers::pi / 180.0;
    const double cosTurn = std::cos(turn) / periodPx;
    const double sinTurn = std::sin(turn) / periodPx;
    constexpr double TwoPi = 2.0 * std::numbers::pi;
    for (int y = 0; y < sizePx.height(); ++y) {
        const uchar* row = grey.constScanLine(y);
        // y grows downward: a turn counter-clockwise on the page.
        const double up = -(y + 0.5);
        for (int x = 0; x < sizePx.width(); ++x) {
            const double darkness = 1.0 - row[x] / 255.0;
            if (darkness <= 0.0)
                continue;
            const double across = x + 0.5;
            const double s = across * cosTurn + up * sinTurn;
            const double t = -across * sinTurn + up * cosTurn;
            // 0 at a dot's centre, 1 at the corners of its cell: a pixel is
            // inked once the darkness passes it.
            const double spot = (2.0 - std::cos(TwoPi * s) - std::cos(TwoPi * t)) / 4.0;
            if (darkness > spot || darkness >= 1.0)
                bits.setPixel(x, y, 1);
        }
    }
    return bits;
}

QString halftoneScreenProblem(double pixelsPerMm, const HalftoneScreen& screen)
{
    if (!std::isfinite(screen.linesPerCm) || screen.linesPerCm <= 0.0 || !std::isfinite(screen.angleDeg))
        return QStringLiteral("Растр: нужно число линий на сантиметр больше 0 и угол в градусах");
    const double finest = 10.0 * pixelsPerMm / MinPeriodPx;
    if (halftonePeriodMm(screen) * pixelsPerMm < MinPeriodPx)
        return QStringLiteral("Растр %1 лин/см мельче точек рабочего растра: при этом разрешении — не больше "
                              "%2 лин/см; увеличьте «Разрешение в пикселях»")
            .arg(formatNumber(screen.linesPerCm, QLatin1Char(',')),
                 formatNumber(std::floor(finest), QLatin1Char(',')));
    return QString();
}

} // namespace tesmo
