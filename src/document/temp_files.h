#pragma once

#include "seal_document.h"

#include <QString>

namespace tesmo {

// Names of the files kept in the program's private temporary directory
// (doc.TempDir, ending with a separator); empty when there is none.
QString transferFilePath(const SealDocument& doc);         // "tesmotemp": pictures and rich texts in transit
QString undoFilePath(const SealDocument& doc, int number); // "tesmoundo<n>.bmp"

// Deletes the transfer file and the undo files from the newest down,
// setting UndoCount to 0. Missing files are skipped silently.
void removeTemporaryFiles(SealDocument& doc);

} // namespace tesmo
