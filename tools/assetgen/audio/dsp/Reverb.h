#pragma once
// A small stereo room: eight damped delay lines mixed by a Householder matrix (a feedback delay network).
#include "audio/dsp/Delay.h"
#include "audio/dsp/Signal.h"

#include <array>

namespace assetgen::audio {

class Reverb {
public:
    // `decay` is the RT60 in seconds, `damping` the cutoff of the losses in the lines, `size` scales the
    // room.
    Reverb(float rate, float decay, float damping, float size = 1.0f);
    void process(float inL, float inR, float& outL, float& outR);

private:
    static constexpr int kLines = 8;
    std::array<DelayLine, kLines> lines_;
    std::array<std::size_t, kLines> lengths_{};
    std::array<float, kLines> gains_{};
    std::array<float, kLines> lowState_{};
    float damp_;
};

} // namespace assetgen::audio
