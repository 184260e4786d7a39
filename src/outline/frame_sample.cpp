/*
 * Draws the frame-style sample: two ink bands filled by poly2 from the top and bottom edges, their
 * heights in proportion to the line widths. E.g. line1 1, gap 0.5 and line2 1.5 give a total of 3,
 * y1 = round(10.33) = 10 and y2 = round(15.5) = 16, halves going to even.
 */
#include "frame_sample.h"

#include "bands/ring_lines.h"
#include "canvas/canvas.h"
#include "document/numbers.h"

namespace tesmo {

QImage frameSample(double line1Mm, double line2Mm, double gapMm, Colour colour)
{
    constexpr int Width = 81, Height = 31;
    QImage sample = canvas::whiteImage(Width, Height);
    const double total = line1Mm + line2Mm + gapMm;
    // A zero total would divide by zero; the sample then stays white.
    if (total > 0) {
        const QRgb ink = toQRgb(colour);
        const int y1 = int(roundHalfEven(Height * line1Mm / total));
        const int y2 = int(roundHalfEven(Height * (line1Mm + gapMm) / total));
        poly2(sample, {QPoint(0, y1), QPoint(0, 0), QPoint(Width, 0), QPoint(Width, y1)}, ink);
        poly2(sample, {QPoint(0, y2), QPoint(Width, y2), QPoint(Width, Height), QPoint(0, Height)}, ink);
    }
    return sample;
}

} // namespace tesmo
