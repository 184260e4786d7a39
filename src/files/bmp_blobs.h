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

// bmpFile, remembered for the last pictures written by their cache keys: a
// picture that many slots share, or that has not changed since the design
// was last saved, is not encoded again.
QByteArray cachedBmpFile(const QImage& picture);

// cachedBmpFile for pictures in a row: a picture that shares the one before
// (as at start-up, where every slot holds the same picture) gives its file
// without asking the cache again.
class RepeatedBmpFiles {
public:
    QByteArray file(const QImage& picture);

private:
    qint64 key_ = 0;
    QByteArray file_;
};

// pictureOfBmp, remembered for the last files read: a design opened again,
// as the start-up design is by "Создать новую печать", is not decoded again.
std::optional<QImage> cachedPictureOfBmp(const QByteArray& file);

// Files that are copies of the one before (as at start-up, where every slot
// holds the same picture) are decoded once and stay one shared picture.
class RepeatedPictures {
public:
    // Nothing for a file that is no picture; the picture stays valid until the next call.
    const QImage* decode(const QByteArray& file);

private:
    QImage picture_;
    QByteArray file_;
};

} // namespace tesmo
