#pragma once

#include <QtGlobal>

namespace tesmo {

// Millimetres to pixels: a × x / sealSizeMm, nearest integer, halves to even.
// With a = 150 it serves the shape editor; with a = a target's side, that target.
qint64 mmtop(qint32 a, double x, qint32 sealSizeMm);

// Shape-editor pixels to millimetres: the product in 32-bit integers, the
// quotient in floating point.
double ptomm(qint32 p, qint32 sealSizeMm);

} // namespace tesmo
