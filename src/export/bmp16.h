#pragma once

#include <QImage>
#include <QString>

class QIODevice;

namespace tesmo {

// Writes the whole BMP file of a picture at 16 bits per pixel: 5 bits each
// of red, green and blue (uncompressed), rows bottom-up, each padded to 4
// bytes. The picture's dots per metre go into the header. Qt itself writes
// BMP only at 24 or 32 bits. Row by row, so that a large picture needs no
// second copy of itself. Empty on success; otherwise the device's reason.
QString writeBmp16(const QImage& picture, QIODevice& out);

} // namespace tesmo
