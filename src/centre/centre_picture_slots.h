#pragma once

#include "document/seal_document.h"

#include <QImage>
#include <QString>

namespace tesmo {

// The picture every centre slot starts with may come from this file in the
// current directory; it is optional, so a missing file is no error.
inline constexpr const char* StartPictureFileName = "rusgerb.bmp";

// The centre pictures of start-up. The picture at `startPicturePath`, if it
// can be read, is recoloured at the current brightness in the colour of
// slot 1 and replaces the built-in start picture. Then every slot takes its
// start values and a one-bit copy of the start picture, and slot 1 is on.
// Returns why a file that is there was passed over (a pipe, a folder, no
// picture), for the user; empty when it was read or is missing.
QString setStartCentrePictures(SealDocument& doc, const QString& startPicturePath);

// The mask of an opened centre picture: ink where the darkest channel is at
// most 255 - brightness ("Яркость", 0..254), one bit per pixel.
QImage centrePictureMask(const QImage& picture, int brightness);

} // namespace tesmo
