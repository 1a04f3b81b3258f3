#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace fuzz {

using Bytes = std::vector<uint8_t>;

// Deterministic mutations in the manner of a coverage-free fuzzer: bit flips, boundary values, cuts,
// repeats, inserted noise and splices with another input. The same seed gives the same sequence.
class Mutator {
public:
    explicit Mutator(uint64_t seed) : m_state(seed ? seed : 0x9E3779B97F4A7C15ull) {}

    // One to four stacked edits of `input`; `other` feeds splices.
    Bytes Mutate(const Bytes& input, const Bytes& other);

    uint64_t Next();
    size_t Below(size_t n) { return n ? Next() % n : 0; }

private:
    void EditOnce(Bytes& data, const Bytes& other);

    uint64_t m_state;
};

} // namespace fuzz
