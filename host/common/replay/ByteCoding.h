/*
 * ByteWriter appends to a string and ByteReader walks a buffer with the matching calls. The bytes
 * carry no type marks, so reads must follow the writes in the same order and widths. A failed read
 * sticks: it moves the reader to the end, later reads give zero or empty text, and one ok() after
 * a batch is enough.
 */
#pragma once
// Little-endian words and variable-length integers for the replay file, read with every bound checked.
#include <cstdint>
#include <cstring>
#include <string>

namespace host::replay {

class ByteWriter {
public:
    void u8(std::uint32_t v) { out.push_back(char(v & 0xff)); }
    void fixed(std::uint64_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            u8(std::uint32_t(v >> (8 * i)));
    }
    // Seven bits per byte, lowest first, the top bit saying that more follow: 300 becomes 0xAC
    // 0x02.
    void varint(std::uint64_t v) {
        while (v >= 0x80) {
            u8(std::uint32_t(v) | 0x80);
            v >>= 7;
        }
        u8(std::uint32_t(v));
    }
    // Folds the sign into the lowest bit so small negatives stay short: 0, -1, 1, -2 become 0, 1,
    // 2, 3.
    void zigzag(std::int64_t v) { varint((std::uint64_t(v) << 1) ^ std::uint64_t(v >> 63)); }
    void f32(float v) {
        std::uint32_t bits;
        std::memcpy(&bits, &v, 4);
        fixed(bits, 4);
    }
    void text(const std::string& s) {
        varint(s.size());
        out += s;
    }
    std::string out;
};

class ByteReader {
public:
    // The buffer is borrowed and must outlive the reader.
    ByteReader(const char* data, std::size_t size) : p(data), end(data + size) {}
    bool ok() const { return good; }
    bool atEnd() const { return p == end; }
    std::uint32_t u8() {
        if (p >= end) return fail();
        return std::uint8_t(*p++);
    }
    std::uint64_t fixed(int bytes) {
        std::uint64_t v = 0;
        for (int i = 0; i < bytes; ++i)
            v |= std::uint64_t(u8()) << (8 * i);
        return v;
    }
    std::uint64_t varint() {
        std::uint64_t v = 0;
        // Ten bytes at most; a tenth that still asks for more fails the read.
        for (int shift = 0; shift < 64; shift += 7) {
            const std::uint32_t b = u8();
            v |= std::uint64_t(b & 0x7f) << shift;
            if (!(b & 0x80)) return v;
        }
        return fail();
    }
    // At most `limit`, else the read fails.
    std::uint64_t count(std::uint64_t limit) {
        const std::uint64_t v = varint();
        return v > limit ? fail() : v;
    }
    std::int64_t zigzag() {
        const std::uint64_t v = varint();
        return std::int64_t(v >> 1) ^ -std::int64_t(v & 1);
    }
    float f32() {
        const auto bits = std::uint32_t(fixed(4));
        float v;
        std::memcpy(&v, &bits, 4);
        return v;
    }
    std::string text(std::size_t limit) {
        const std::size_t n = count(limit);
        // Compared with the bytes left before the string is built, so a false length cannot read
        // past the end.
        if (std::size_t(end - p) < n) return fail(), std::string();
        std::string s(p, n);
        p += n;
        return s;
    }

private:
    std::uint32_t fail() {
        good = false;
        p = end;
        return 0;
    }
    const char* p;
    const char* end;
    bool good = true;
};

} // namespace host::replay
