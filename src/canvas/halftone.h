#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace tesmo {

// A halftone screen: the grey of a picture becomes dots on a square grid of
// linesPerCm dots to a centimetre, turned by angleDeg (counter-clockwise
// from the horizontal).
struct HalftoneScreen {
    double linesPerCm = 80.0;
    double angleDeg = 45.0;
};

// The screen's period, the distance between two dots along its direction.
double halftonePeriodMm(const HalftoneScreen& screen);

// A picture as a halftone of sizePx, for a raster of pixelsPerMm: the
// picture is scaled to sizePx (transparent parts white), and each pixel is
// inked where the picture's darkness covers it within its cell of the
// screen, so a dot grows with the grey around it, from nothing on white to
// the whole cell on black. A one-bit mask as the centre pictures keep
// theirs: white first in its palette, then black.
QImage halftoneMask(const QImage& picture, QSize sizePx, double pixelsPerMm, const HalftoneScreen& screen);

// Why the screen cannot be drawn on a raster of pixelsPerMm, for the user:
// a ruling that is not a number of lines per centimetre, or a period shorter
// than four pixels, where a dot and its gap at half grey cannot each have two
// pixels. Empty when it can. At 80 lines per centimetre a seal of 40 mm
// needs a raster of 1280 pixels.
QString halftoneScreenProblem(double pixelsPerMm, const HalftoneScreen& screen);

} // namespace tesmo
