#pragma once
// The art's draws from the shared seeded generator: scatter looks random but is the same on every run.
#include "common/Xorshift.h"

namespace assetgen::art {

class Rng : public Xorshift {
public:
    explicit Rng(uint64_t seed) : Xorshift(seed, 0x632BE59BD9B4E019ull) {}

    double uniform() { return double(next() >> 11) * (1.0 / 9007199254740992.0); } // [0, 1)
    double range(double a, double b) { return a + (b - a) * uniform(); }
    int irange(int a, int b) { return a + int(next() % uint64_t(b - a + 1)); } // [a, b]
    bool chance(double p) { return uniform() < p; }
};

} // namespace assetgen::art
