#pragma once

#include "document/seal_document.h"

#include <QString>

namespace tesmo {

// Sets one text line's settings from a command-line description
// "K:SETTING,SETTING,..." (K from 1 to 50), each setting one of
//   top=MM  bottom=MM  width=PCT  height=PCT  placement=0|1|2  shift=PCT
//   inverted  separator=KIND (1 to 17)  underline=MM  pictures  count=N
//   colour=RRGGBB (underline colour, hex)
// Values are clamped as the line settings page clamps them. Returns an
// error text, or an empty one on success; on an error the document is
// unchanged.
QString applyLineArgument(const QString& text, SealDocument& doc);

} // namespace tesmo
