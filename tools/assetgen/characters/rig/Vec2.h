#pragma once
// Plane vectors for the rigs. Character space is y-up, x towards where the character faces.
#include <cmath>

namespace assetgen::characters {

constexpr double kPi = 3.14159265358979323846;

inline double rad(double deg) {
    return deg * kPi / 180.0;
}
inline double deg(double r) {
    return r * 180.0 / kPi;
}

struct V2 {
    double x = 0, y = 0;

    V2 operator+(V2 o) const { return {x + o.x, y + o.y}; }
    V2 operator-(V2 o) const { return {x - o.x, y - o.y}; }
    V2 operator*(double s) const { return {x * s, y * s}; }
    V2 operator-() const { return {-x, -y}; }
    V2& operator+=(V2 o) { return *this = *this + o; }
    double length() const { return std::hypot(x, y); }
    V2 unit() const {
        const double l = length();
        return l > 1e-9 ? V2{x / l, y / l} : V2{1, 0};
    }
    // Turned a quarter counter-clockwise.
    V2 perp() const { return {-y, x}; }
};

inline double dot(V2 a, V2 b) {
    return a.x * b.x + a.y * b.y;
}
inline V2 lerp(V2 a, V2 b, double t) {
    return a + (b - a) * t;
}
inline double lerp(double a, double b, double t) {
    return a + (b - a) * t;
}
inline double clamp01(double t) {
    return t < 0 ? 0 : (t > 1 ? 1 : t);
}
inline double smooth(double t) {
    t = clamp01(t);
    return t * t * (3 - 2 * t);
}

// Counter-clockwise by degrees.
inline V2 rotate(V2 v, double degrees) {
    const double c = std::cos(rad(degrees)), s = std::sin(rad(degrees));
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
inline V2 rotateAbout(V2 v, V2 pivot, double degrees) {
    return pivot + rotate(v - pivot, degrees);
}

// Limb directions: 0 hangs straight down, positive swings forward (+x).
inline V2 hanging(double degrees) {
    return {std::sin(rad(degrees)), -std::cos(rad(degrees))};
}
// Spine directions: 0 stands straight up, positive leans forward.
inline V2 upright(double degrees) {
    return {std::sin(rad(degrees)), std::cos(rad(degrees))};
}

} // namespace assetgen::characters
