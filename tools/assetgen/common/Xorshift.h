#pragma once
// xorshift64*: the seeded generator behind the scatter in the art and the noise in the sounds, so every
// run writes the same bytes. Each user mixes its own constant into the seed, which keeps its stream apart.
#include <cstdint>

namespace assetgen {

class Xorshift {
public:
    Xorshift(uint64_t seed, uint64_t salt) : state_(seed * 0x9E3779B97F4A7C15ull + salt) {}

    uint64_t next() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return state_ * 0x2545F4914F6CDD1Dull;
    }

private:
    uint64_t state_;
};

} // namespace assetgen
