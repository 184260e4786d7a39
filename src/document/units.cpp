/*
 * Converts between millimetres and pixels relative to a seal's size in millimetres, rounding
 * halves to even.
 */
#include "units.h"

#include "numbers.h"

namespace tesmo {

qint64 mmtop(qint32 a, double x, qint32 sealSizeMm)
{
    return roundHalfEven(double(a) * x / double(sealSizeMm));
}

double ptomm(qint32 p, qint32 sealSizeMm)
{
    const qint32 product = qint32(quint32(p) * quint32(sealSizeMm)); // wraps like 32-bit arithmetic
    return double(product) / 150.0;
}

} // namespace tesmo
