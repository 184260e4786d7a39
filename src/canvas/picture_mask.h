#pragma once

#include "document/colour.h"

#include <QImage>
#include <QString>

namespace tesmo {

// The threshold of the frame and underline pictures.
constexpr int FramePictureThreshold = 128;

// Turns a picture into a one-colour mask of the same size: a pixel whose
// darkest channel is at most `threshold` becomes `colour`, every other pixel
// white. The result holds exactly those two values.
QImage uncolor(const QImage& source, int threshold, Colour colour);

// A one-bit copy of a mask: every pixel that is not exactly white becomes
// black, the rest white (a two-entry palette, white first).
QImage oneBitMask(const QImage& mask);

// The largest picture file read.
constexpr qint64 MaxPictureFileBytes = qint64(256) << 20;

// Reads a picture file (BMP, PNG, JPEG or GIF), decoded as the form its
// extension names. A file that cannot be read, is not a regular file, is
// named as none of the four, is larger than MaxPictureFileBytes, would
// decode to more than the reader's allocation limit, is a BMP cut short, a
// JPEG of more than MaxJpegScans scans, or holds an empty picture, gives a
// null image and a message in `error`, at once. So no file takes long to
// read: its time is bounded as its memory is.
QImage readPictureFile(const QString& path, QString* error);

// The filter of the open-picture dialogs: uncompressed BMP first.
QString pictureFileFilter();

} // namespace tesmo
