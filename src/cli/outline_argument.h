#pragma once

#include "document/seal_document.h"

#include <QString>

namespace tesmo {

// Sets the outline from a command-line description, sized as typed sizes are
// (each 0.1 to 200 mm):
//   circle:R        radius R mm
//   ellipse:AxB     half width A and half height B mm
//   rectangle:AxB   half width A and half height B mm
//   polygon:NxR     N corners (3 to 100) on radius R mm, from the top corner
// The outline is placed. Returns an error text, or an empty one on success;
// on an error the document is unchanged.
QString applyOutlineArgument(const QString& text, SealDocument& doc);

// Sets the frame's ring lines from "L1,L2,GAP[,RRGGBB]": the outer and the
// inner line's thickness and the gap between them in mm (0 to 200), and the
// frame colour (000000, the default, draws in the ink colour). Returns an
// error text, or an empty one on success; on an error the document is
// unchanged.
QString applyFrameArgument(const QString& text, SealDocument& doc);

// Sets the thickness of the outline line drawn inside the text lines, in mm
// (0 to 200). Returns an error text, or an empty one on success.
QString applyOutlineLineArgument(const QString& text, SealDocument& doc);

// Sets SealSizeMm from a whole number of millimetres, 1 to 200. Returns an
// error text, or an empty one on success.
QString applySealSizeArgument(const QString& text, SealDocument& doc);

} // namespace tesmo
