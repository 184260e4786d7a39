#pragma once

#include <QByteArray>
#include <QImage>

#include <optional>

namespace tesmo {

// The pictures of a parameter file are BMP files. They are written at one
// bit per pixel, every pixel that is not exactly white as black ink (the
// pictures are masks); they are read at any depth that Qt reads.
QByteArray bmpFile(const QImage& picture);

// Larger than any seal needs (a 600 dpi scan of a 10 cm emblem has 5.6
// million pixels), and small enough that the layers can copy it.
constexpr int MaxPictureSide = 4096;
constexpr qint64 MaxPicturePixels = qint64(MaxPictureSide) * MaxPictureSide;

// Nothing for bytes that are no BMP picture, an empty one, one cut short
// (canvas/bmp_length.h says what is missing), or one of more than
// MaxPicturePixels pixels.
std::optional<QImage> pictureOfBmp(const QByteArray& file);

// The size a BMP file's header gives, when it is more than MaxPicturePixels
// pixels: why pictureOfBmp refuses it. Nothing for any other file.
std::optional<QSize> oversizedBmp(const QByteArray& file);

} // namespace tesmo
