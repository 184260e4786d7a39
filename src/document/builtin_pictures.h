#pragma once

#include <QImage>

namespace tesmo {

// The small one-colour pictures the program starts with: black on white.
QImage builtinFramePicture();     // Imageramka: repeated along a picture frame
QImage builtinUnderlinePicture(); // Image1: repeated along a picture underline
QImage builtinCentrePicture();    // Image4: the centre picture of every slot

} // namespace tesmo
