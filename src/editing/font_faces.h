#pragma once

#include <QStringList>

namespace tesmo {

// The face lists of the font rows: every installed font family, each once,
// sorted without regard to case.
QStringList installedFontFaces();

} // namespace tesmo
