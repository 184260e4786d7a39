#pragma once

#include <QtGlobal>

#include <random>

namespace tesmo {

// The uniform pseudo-random numbers of the wear strokes. The sequence of a
// seed is the same on every machine (the Mersenne twister's output is fixed
// by the standard, and the mapping to a range is our own), so that a run
// with a given seed can be repeated exactly.
class RandomSource {
public:
    explicit RandomSource(quint32 seed) { engine_.seed(seed); }

    void seed(quint32 seed) { engine_.seed(seed); }

    // A whole number from 0 to n - 1 (n > 0).
    int random(int n) { return int((quint64(engine_()) * quint64(n)) >> 32); }

private:
    std::mt19937 engine_;
};

// The one generator of the program, seeded from the clock when first used;
// the command line may seed it again.
RandomSource& programRandom();

} // namespace tesmo
