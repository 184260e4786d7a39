#pragma once

#include "document/colour.h"

#include <QImage>

namespace tesmo {

// The 81 x 31 sample "Вид рамки" of the ring lines: line 1 from the top and
// line 2 at the bottom, their heights and the gap between them in proportion
// to the three widths, in the frame colour as it is (0 shows black). All
// widths 0 give a white sample.
QImage frameSample(double line1Mm, double line2Mm, double gapMm, Colour colour);

} // namespace tesmo
