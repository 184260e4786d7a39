#pragma once

#include "canvas/picture_palette.h"

#include <QImage>
#include <QString>

class QIODevice;

namespace tesmo {

// Writes a picture of few colours as a PNG of 8-bit palette indices, row by
// row, so that no indexed copy of the whole picture is made. The file is the
// one Qt's PNG writer makes of such a copy: the palette (with the alpha of
// any colour not opaque), the picture's dots per metre, libpng's own
// compression; a palette that is the grey ramp itself (0, 1, 2 ... as
// greys) is written as grey levels. Empty on success; otherwise the reason.
QString writePalettePng(const QImage& picture, const PicturePalette& palette, QIODevice& out);

} // namespace tesmo
