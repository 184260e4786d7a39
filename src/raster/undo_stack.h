#pragma once

#include "document/seal_document.h"

#include <QString>

namespace tesmo {

// The undo stack of the working raster: the files "tesmoundo1.bmp",
// "tesmoundo2.bmp", … in the private temporary directory, file n holding the
// raster as it was before the command that raised UndoCount to n. Each
// function returns an error text for the user, or an empty text.

// Pushes the raster. UndoCount counts only complete files: when the file
// cannot be written, nothing changes and the error names the file.
QString saveundo(SealDocument& doc);

// Pops the newest state into the raster and deletes its file. When the file
// cannot be read, the raster and UndoCount stay as they were.
QString undo(SealDocument& doc);

// Deletes the undo files, the newest first. Stops at a file that cannot be
// deleted; UndoCount then counts the files left.
QString clearUndo(SealDocument& doc);

} // namespace tesmo
