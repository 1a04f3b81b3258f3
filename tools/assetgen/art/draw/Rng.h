#pragma once
// A small seeded generator: scatter in the art is random-looking but the same on every run.
#include <cstdint>

namespace assetgen::art {

class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}

    uint64_t next() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return state_ * 0x2545F4914F6CDD1Dull;
    }
    double uniform() { return double(next() >> 11) * (1.0 / 9007199254740992.0); } // [0, 1)
    double range(double a, double b) { return a + (b - a) * uniform(); }
    int irange(int a, int b) { return a + int(next() % uint64_t(b - a + 1)); } // [a, b]
    bool chance(double p) { return uniform() < p; }

private:
    uint64_t state_;
};

} // namespace assetgen::art
