#pragma once
// The one set of colours and line constants every picture uses, so the game reads as one hand.
#include <cairo.h>

#include <cstdint>

namespace assetgen::art {

struct Rgb {
    double r = 0, g = 0, b = 0;
};

constexpr Rgb hex(uint32_t v) {
    return {double((v >> 16) & 0xff) / 255.0, double((v >> 8) & 0xff) / 255.0, double(v & 0xff) / 255.0};
}

constexpr Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Same hue, less colour and less light: the empty-slot look.
constexpr Rgb desaturate(Rgb c, double amount, double darken) {
    const double grey = 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
    const Rgb g{grey, grey, grey};
    const Rgb d = mix(c, g, amount);
    return {d.r * (1 - darken), d.g * (1 - darken), d.b * (1 - darken)};
}

inline void setColor(cairo_t* cr, Rgb c, double alpha = 1.0) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

// A flat material: base tone, one highlight toward the light (upper left), one shadow away from it.
struct Material {
    Rgb base, light, dark;
};

namespace palette {
constexpr Rgb outline = hex(0x1a1014);
constexpr double outlineWidth = 3.0;
constexpr Rgb lightTint = hex(0xfff4d6);  // warm light the highlights lean to
constexpr Rgb shadowTint = hex(0x2a1830); // cool purple the shadows lean to

constexpr Rgb blood = hex(0xb3121b);
constexpr Rgb bloodDark = hex(0x6e0a10);
constexpr Rgb flashCore = hex(0xfff4c2);
constexpr Rgb flashEdge = hex(0xff9a2e);
constexpr Rgb steel = hex(0x3a3f45);
constexpr Rgb wood = hex(0x8a5a2b);
constexpr Rgb jacket = hex(0xc8702e);
constexpr Rgb brass = hex(0xd4a93c);
constexpr Rgb shellRed = hex(0xc0262d);
constexpr Rgb grenadeGreen = hex(0x5b6b34);
constexpr Rgb gold = hex(0xf2c230);
constexpr Rgb hudYellow = hex(0xffe608); // the score label's tint
constexpr Rgb hudCyan = hex(0x0dffff);   // banner and menu text tint
constexpr Rgb green = hex(0x00ff1a);
constexpr Rgb white = hex(0xffffff);
constexpr Rgb paper = hex(0xf3ead2);
constexpr Rgb eyeGlow = hex(0xffe14a);
} // namespace palette

constexpr Material material(Rgb base) {
    return {base, mix(base, palette::lightTint, 0.38), mix(base, palette::shadowTint, 0.42)};
}

} // namespace assetgen::art
