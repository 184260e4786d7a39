#pragma once

namespace tesmo {

// Registers the faces that the system's font configuration does not list on
// its own ("Symbol" and friends from Debian's fonts-wine folder). Safe to
// call more than once; needs a QGuiApplication.
void registerBundledFonts();

} // namespace tesmo
