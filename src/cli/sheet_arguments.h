#pragma once

#include "document/seal_document.h"
#include "export/picture_export.h"

#include <QString>

namespace tesmo {

// Sets the sheet from a command-line size "WxH" in cm, each from 1 to 500. A
// placement that the smaller sheet leaves outside is pulled back to its
// edge, as in the designer. Returns an error text, or an empty one on
// success; on an error the document is unchanged.
QString applySheetSizeArgument(const QString& text, SealDocument& doc);

// Sets the placement of the seal's centre from "X,Y" in cm from the sheet's
// top-left corner; it must lie on the sheet. Returns an error text, or an
// empty one on success; on an error the document is unchanged.
QString applyPlaceArgument(const QString& text, SealDocument& doc);

// The form of a command-line output from its file's extension; transparent
// (a PNG with a transparent ground) needs a .png file, sheet (the whole
// sheet) a .pdf file. Returns an error text, or an empty one on success.
QString applyOutputArgument(const QString& path, bool transparent, bool sheet, PictureFormat& format);

} // namespace tesmo
