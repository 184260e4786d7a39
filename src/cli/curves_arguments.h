#pragma once

#include <QString>

namespace tesmo {

// Reads --min-dot MM: the specks smaller than MM across that the curves
// leave out, from 0 (none) to MaxMinDotMm; either decimal separator.
// Returns an error text, or an empty one on success; on an error minDotMm
// is unchanged.
QString readMinDotArgument(const QString& text, double& minDotMm);

} // namespace tesmo
