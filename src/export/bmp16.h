#pragma once

#include <QByteArray>
#include <QImage>

namespace tesmo {

// The whole BMP file of a picture at 16 bits per pixel: 5 bits each of red,
// green and blue (uncompressed), rows bottom-up, each padded to 4 bytes. The
// picture's dots per metre go into the header. Qt itself writes BMP only at
// 24 or 32 bits.
QByteArray bmp16File(const QImage& picture);

} // namespace tesmo
