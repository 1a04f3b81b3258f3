#pragma once
// The driver's own random stream, seeded from the launch seed: the same --seed gives the same taps, and the
// game's lrand48 sequence is left to the game.
#include <cstdlib>

namespace host::autoplay {

class AutoplayRandom {
public:
    explicit AutoplayRandom(long seed) {
        // Salted, so the stream differs from the game's for the same seed.
        const unsigned long s = (unsigned long)seed ^ 0x5a17u;
        state[0] = 0x330E;
        state[1] = (unsigned short)(s & 0xFFFF);
        state[2] = (unsigned short)((s >> 16) & 0xFFFF);
    }
    // [0, 1)
    float Unit() { return float(nrand48(state)) * 4.656613e-10f; }
    float Range(float low, float high) { return low + (high - low) * Unit(); }

private:
    unsigned short state[3];
};

} // namespace host::autoplay
