#pragma once
// Conversions between cairo's premultiplied ARGB32 words and straight RGBA bytes.
#include <cstdint>

namespace assetgen {

inline uint8_t unpremultiply(uint32_t channel, uint32_t alpha) {
    return alpha == 0 ? 0 : uint8_t((channel * 255 + alpha / 2) / alpha);
}

// Straight R, G, B, A bytes of one premultiplied pixel.
inline void toStraightRgba(uint32_t argb, uint8_t out[4]) {
    const uint32_t a = argb >> 24;
    out[0] = unpremultiply((argb >> 16) & 0xff, a);
    out[1] = unpremultiply((argb >> 8) & 0xff, a);
    out[2] = unpremultiply(argb & 0xff, a);
    out[3] = uint8_t(a);
}

inline uint32_t fromStraightRgba(const uint8_t in[4]) {
    const uint32_t a = in[3];
    auto pre = [a](uint32_t c) { return (c * a + 127) / 255; };
    return a << 24 | pre(in[0]) << 16 | pre(in[1]) << 8 | pre(in[2]);
}

} // namespace assetgen
