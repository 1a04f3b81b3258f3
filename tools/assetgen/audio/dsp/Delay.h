/*
 * Stores a running signal so that earlier samples can be read back.
 */
#pragma once
// A fixed-length delay line (power-of-two ring buffer).
#include <cstddef>
#include <vector>

namespace assetgen::audio {

class DelayLine {
public:
    explicit DelayLine(std::size_t maxDelay) {
        std::size_t n = 1;
        while (n < maxDelay + 1)
            n <<= 1;
        buf_.assign(n, 0.0f);
        mask_ = n - 1;
    }
    // Before this step's write, a delay of 1 gives the newest sample. Unsigned wrap-around is
    // harmless because the size is a power of two.
    float read(std::size_t delay) const { return buf_[(pos_ - delay) & mask_]; }
    void write(float x) {
        buf_[pos_ & mask_] = x;
        ++pos_;
    }

private:
    std::vector<float> buf_;
    std::size_t mask_ = 0;
    std::size_t pos_ = 0;
};

} // namespace assetgen::audio
