#pragma once

#include <QtGlobal>

#include <functional>

namespace tesmo {

// Runs rows(first, last) over rows top..bottom (both included) in two
// halves, the upper one first. When the work covers enough pixels to repay
// starting a thread, and the machine has a second core, the upper half runs
// on a second thread beside the lower one, which runs on the calling thread
// (the one that may show progress): a fill of the largest raster then takes
// about half the time, since one core alone cannot keep the memory busy.
// The two halves must write disjoint pixels.
void inRowHalves(int top, int bottom, qint64 pixels, const std::function<void(int first, int last)>& rows);

} // namespace tesmo
