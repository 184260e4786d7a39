#pragma once

#include "document/seal_document.h"

#include <QString>

namespace tesmo {

// Sets the picture frame's band from a command-line description
// THICKNESS,COUNT[,uneven][,each-side] (thickness 0 to 200 mm, count 1 to
// 1000, the range of the band's controls) and draws the frame from pictures.
// Returns an error text, or an empty one on success; on an error the
// document is unchanged.
QString applyPictureBandArgument(const QString& text, SealDocument& doc);

} // namespace tesmo
