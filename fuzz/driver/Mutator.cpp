#include "fuzz/driver/Mutator.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace fuzz {

namespace {

// Values that tend to sit on a parser's edges: sizes, signs, counts.
constexpr std::array<uint32_t, 12> kInteresting = {
    0, 1, 0x7f, 0x80, 0xff, 0x100, 0x7fff, 0x8000, 0xffff, 0x7fffffff, 0x80000000, 0xffffffff};

} // namespace

uint64_t Mutator::Next() {
    // xorshift64*: small, fast and the same on every machine.
    m_state ^= m_state >> 12;
    m_state ^= m_state << 25;
    m_state ^= m_state >> 27;
    return m_state * 0x2545F4914F6CDD1Dull;
}

Bytes Mutator::Mutate(const Bytes& input, const Bytes& other) {
    Bytes data = input;
    const size_t edits = 1 + Below(4);
    for (size_t i = 0; i < edits; ++i) {
        EditOnce(data, other);
    }
    return data;
}

void Mutator::EditOnce(Bytes& data, const Bytes& other) {
    if (data.empty()) {
        data.push_back(static_cast<uint8_t>(Next()));
        return;
    }
    const size_t at = Below(data.size());
    switch (Below(9)) {
    case 0: // flip one bit
        data[at] ^= static_cast<uint8_t>(1u << Below(8));
        break;
    case 1: // random byte
        data[at] = static_cast<uint8_t>(Next());
        break;
    case 2: { // boundary value, 1, 2 or 4 bytes wide, either byte order
        const uint32_t value = kInteresting[Below(kInteresting.size())];
        const size_t width = size_t{1} << Below(3);
        const bool big = Below(2) == 1;
        for (size_t b = 0; b < width && at + b < data.size(); ++b) {
            const size_t shift = 8 * (big ? width - 1 - b : b);
            data[at + b] = static_cast<uint8_t>(value >> shift);
        }
        break;
    }
    case 3: // cut the tail
        data.resize(at);
        break;
    case 4: { // remove a run
        const size_t len = 1 + Below(std::min<size_t>(64, data.size() - at));
        data.erase(data.begin() + static_cast<long>(at), data.begin() + static_cast<long>(at + len));
        break;
    }
    case 5: { // repeat a run
        const size_t len = 1 + Below(std::min<size_t>(64, data.size() - at));
        const Bytes run(data.begin() + static_cast<long>(at), data.begin() + static_cast<long>(at + len));
        data.insert(data.begin() + static_cast<long>(at), run.begin(), run.end());
        break;
    }
    case 6: { // insert noise
        const size_t len = 1 + Below(16);
        for (size_t i = 0; i < len; ++i) {
            data.insert(data.begin() + static_cast<long>(at), static_cast<uint8_t>(Next()));
        }
        break;
    }
    case 7: { // copy a run over another place
        const size_t from = Below(data.size());
        const size_t len = 1 + Below(std::min<size_t>(32, std::min(data.size() - at, data.size() - from)));
        std::memmove(data.data() + at, data.data() + from, len);
        break;
    }
    default: { // splice: our head, the other input's tail
        if (other.empty()) {
            data[at] = static_cast<uint8_t>(~data[at]);
            break;
        }
        const size_t from = Below(other.size());
        data.resize(at);
        data.insert(data.end(), other.begin() + static_cast<long>(from), other.end());
        break;
    }
    }
}

} // namespace fuzz
