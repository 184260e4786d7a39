#pragma once

#include <QImage>

namespace tesmo {

// A new RGB32 picture of width × height pixels, not yet drawn, whose memory
// is asked of the system in huge pages where it gives them (Linux's
// transparent huge pages): the first touch of a 2800 px raster's 31 MB page
// by 4 KB page costs more than drawing the seal on it. A picture smaller
// than a huge page, or where the memory cannot be had so, is made as usual.
QImage largePicture(int width, int height);

} // namespace tesmo
