#pragma once

#include <QByteArray>
#include <QImage>

#include <optional>

namespace tesmo {

// The pictures of a parameter file are BMP files. They are written at one
// bit per pixel, every pixel that is not exactly white as black ink (the
// pictures are masks); they are read at any depth that Qt reads.
QByteArray bmpFile(const QImage& picture);

// Nothing for bytes that are no BMP picture, or an empty one.
std::optional<QImage> pictureOfBmp(const QByteArray& file);

} // namespace tesmo
