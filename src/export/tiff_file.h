#pragma once

#include <QImage>
#include <QString>

class QIODevice;

namespace tesmo {

// Writes the seal's picture as a TIFF file whose density (pixels per inch)
// gives the seal's true size. A picture of white and one ink colour, or of
// one colour, is bilevel as the makers' RIPs read it: 1 bit a pixel, 0
// white, CCITT group 4, every ink black (a blue seal's too). A picture of
// more colours keeps them, LZW-compressed: 8-bit palette indices up to 256
// colours, 8-bit RGB beyond. Takes an RGB32 picture, row by row: no copy of
// the whole picture.
// Empty on success; otherwise the reason.
QString writeTiff(const QImage& picture, double pixelsPerInch, QIODevice& out);

} // namespace tesmo
