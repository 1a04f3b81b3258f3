/*
 * Provides points, sizes, rectangles and affine maps as small float values that are copied freely
 * and own nothing. Rect is built from a Vec2 corner and a Size, and AffineTransform moves Vec2
 * points and chains with other maps through `then`. Equality compares members exactly, with no
 * tolerance, so results of different calculations may differ in the last bits.
 */
#pragma once
// Plain value types of the 2D engine. Coordinates are y-up, origin bottom left.
#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
    float distance(Vec2 o) const { return (*this - o).length(); }
    constexpr float dot(Vec2 o) const { return x * o.x + y * o.y; }
};

struct Size {
    float width = 0, height = 0;
    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr bool operator==(const Size&) const = default;
};

// The size is taken as given: with a width of -10, getMaxX is below getMinX and containsPoint is
// false for each point.
struct Rect {
    Vec2 origin;
    Size size;
    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}
    constexpr bool operator==(const Rect&) const = default;
    constexpr float getMinX() const { return origin.x; }
    constexpr float getMaxX() const { return origin.x + size.width; }
    constexpr float getMidX() const { return origin.x + size.width * 0.5f; }
    constexpr float getMinY() const { return origin.y; }
    constexpr float getMaxY() const { return origin.y + size.height; }
    constexpr float getMidY() const { return origin.y + size.height * 0.5f; }
    // Edges count as inside.
    constexpr bool containsPoint(Vec2 p) const {
        // Neighbours share their edge: x = 10 lies both in a rectangle from 0 to 10 and in one
        // from 10 to 20.
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    // Rectangles that only touch along an edge intersect.
    constexpr bool intersectsRect(const Rect& r) const {
        // Tests whether the two are apart on either axis and negates that; the strict comparisons
        // make touching edges count.
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
                 r.getMaxY() < getMinY());
    }
};

// Affine map: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
    // The defaults are the identity map, which identity() relies on.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    static constexpr AffineTransform identity() { return {}; }
    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The map that applies `this` first, then `t`.
    constexpr AffineTransform then(const AffineTransform& t) const {
        // Order matters: translation(10, 0).then(scale(2, 2)) takes (1, 0) to (22, 0), while the
        // reverse order gives (12, 0).
        return {a * t.a + b * t.c, a * t.b + b * t.d,          c * t.a + d * t.c,
                c * t.b + d * t.d, tx * t.a + ty * t.c + t.tx, tx * t.b + ty * t.d + t.ty};
    }
    // A map with a zero determinant, such as scale(0, 1), has no inverse and yields the identity,
    // so the result alone does not reveal that case.
    AffineTransform inverse() const;
    static AffineTransform translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static AffineTransform scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Positive degrees turn clockwise on screen (y-up coordinates).
    static AffineTransform rotationDegrees(float degrees);
    constexpr bool operator==(const AffineTransform&) const = default;
};

} // namespace engine
