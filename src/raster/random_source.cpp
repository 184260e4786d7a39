#include "random_source.h"

#include <QDateTime>

namespace tesmo {

RandomSource& programRandom()
{
    // Created on the first call, seeded from the low 32 bits of the clock's milliseconds.
    static RandomSource source{quint32(QDateTime::currentMSecsSinceEpoch())};
    return source;
}

} // namespace tesmo
