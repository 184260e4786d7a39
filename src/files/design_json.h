#pragma once

#include "document/seal_document.h"

#include <QByteArray>

namespace tesmo {

// A design as indented JSON, for scripts and for comparing two designs: one
// key per field of the parameter file, each text as its lines (a line's
// plain text and its runs of equal attributes), each picture as its size and
// a hash of its pixels.
QByteArray designJson(const SealDocument& doc);

} // namespace tesmo
