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

// The form of a command-line output from its file's extension (.svg is
// always curves); transparent (a PNG with a transparent ground) needs a .png
// file, sheet (the whole sheet) a .pdf file, curves (the seal traced into
// outlines) a .pdf or .svg file and no sheet. Returns an error text, or an
// empty one on success.
struct OutputChoices {
    bool transparent = false;
    bool sheet = false;
    bool curves = false;
};
QString applyOutputArgument(const QString& path, const OutputChoices& choices, PictureFormat& format);

} // namespace tesmo
