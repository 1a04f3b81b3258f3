#pragma once
// One set of colours and line constants for every character.
#include <cstdint>

namespace assetgen::characters {

struct Rgb {
    double r = 0, g = 0, b = 0;

    static constexpr Rgb hex(uint32_t v) {
        return {((v >> 16) & 0xff) / 255.0, ((v >> 8) & 0xff) / 255.0, (v & 0xff) / 255.0};
    }
    constexpr Rgb mix(Rgb o, double t) const {
        return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t};
    }
    constexpr Rgb scaled(double s) const { return {r * s, g * s, b * s}; }
};

// A flat material: base, one highlight and one shadow tone (light from the upper left).
struct Material {
    Rgb base, light, shade;

    static constexpr Material of(uint32_t v) {
        const Rgb b = Rgb::hex(v);
        return {b, b.mix(Rgb{1.0, 0.97, 0.86}, 0.30), b.mix(Rgb{0.10, 0.06, 0.16}, 0.36)};
    }
    // The far side of the body sits a little in the dark, so near and far limbs read apart.
    constexpr Material far() const { return {base.scaled(0.80), light.scaled(0.80), shade.scaled(0.80)}; }
};

namespace palette {
constexpr Rgb outline = Rgb::hex(0x1a1014);
constexpr double outlineWidth = 3.5; // stroked on the edge: about 3 px show outside the fill
constexpr Material blood = Material::of(0xb3121b);
constexpr Rgb bloodCore = Rgb::hex(0x6e0a10);
constexpr Rgb eyeGlow = Rgb::hex(0xffe14a);
constexpr Rgb eyeRing = Rgb::hex(0xb8741a);
constexpr Rgb eyeDim = Rgb::hex(0xd9d7b4);
constexpr Rgb socket = Rgb::hex(0x2c2430);
constexpr Rgb mouth = Rgb::hex(0x3a1820);
constexpr Rgb teeth = Rgb::hex(0xe8dfc0);
constexpr Material bone = Material::of(0xe9e0c6);
} // namespace palette

} // namespace assetgen::characters
