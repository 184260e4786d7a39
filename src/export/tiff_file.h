#pragma once

#include <QImage>
#include <QString>

class QIODevice;

namespace tesmo {

// Writes the seal's picture as an LZW-compressed TIFF file whose density
// (pixels per inch) gives the seal's true size. A picture of white and one
// ink colour, or of one colour, takes 1 bit a pixel: white 0, ink 1, with
// the two in a colour table, so that the ink keeps its colour (a blue seal
// stays blue; a bilevel file would show every ink black). A picture of more
// colours keeps them: 8-bit palette indices up to 256 colours, 8-bit RGB
// beyond. Takes an RGB32 picture, row by row: no copy of the whole picture.
// Empty on success; otherwise the reason.
QString writeTiff(const QImage& picture, double pixelsPerInch, QIODevice& out);

} // namespace tesmo
