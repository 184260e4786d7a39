#pragma once

#include "document/seal_document.h"

#include <QString>

namespace tesmo {

// Sets the picture frame's band from a command-line description
// THICKNESS,COUNT[,uneven][,each-side] (thickness in mm) and draws the frame
// from pictures. The values are corrected as the band's edits correct them:
// a negative thickness stores 0, a count of 0 or less stores 1. Returns an
// error text, or an empty one on success; on an error the document is
// unchanged.
QString applyPictureBandArgument(const QString& text, SealDocument& doc);

} // namespace tesmo
