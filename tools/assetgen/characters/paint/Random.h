#pragma once
// A small fixed-seed generator, so variation in the art is the same on every run.
#include <cstdint>

namespace assetgen::characters {

class Random {
public:
    explicit Random(uint32_t seed) : state_(seed * 2654435761u + 0x9e3779b9u) {
        if (state_ == 0) state_ = 1;
    }
    uint32_t next() {
        // xorshift32
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    double unit() { return (next() >> 8) / double(1 << 24); }
    double range(double a, double b) { return a + (b - a) * unit(); }

private:
    uint32_t state_;
};

} // namespace assetgen::characters
