#pragma once
// Free helpers for random numbers, clamping, vectors and angles, hit geometry and colour channels used by
// the game objects and the hit tests. Points are engine::Vec2 (y up); the engine's Vec2 itself has length,
// distance and dot, everything else about vectors is here.
#include "engine/core/Geometry.h"

#include <cstdint>
#include <vector>

// A uniform integer in [a, b].
int RangeRandom(int a, int b);
// A float in [a, b).
float RangeRandom(float a, float b);
float Clamp(float v, float lo, float hi);

constexpr float kRadiansPerDegree = 0.017453292f;
constexpr float kDegreesPerRadian = 57.29578f;
constexpr float DegreesToRadians(float degrees) {
    return degrees * kRadiansPerDegree;
}
constexpr float RadiansToDegrees(float radians) {
    return radians * kDegreesPerRadian;
}
// An angle up to one turn outside [0, 360) brought into it: below 0 add 360, above 360 subtract 360,
// exactly 360 becomes 0.
float WrapDegrees(float a);

// A zero vector stays zero.
engine::Vec2 Normalize(const engine::Vec2& v);
// Counter-clockwise by `degrees`.
engine::Vec2 RotateDegrees(const engine::Vec2& v, float degrees);
// About `pivot`, counter-clockwise for positive degrees.
engine::Vec2 RotateAbout(const engine::Vec2& p, const engine::Vec2& pivot, float degrees);

// The differences are cut to whole units first, so points less than one unit apart count as equal.
bool IsPointInCircle(const engine::Vec2& p, const engine::Vec2& c, float r);
// Touching from outside (nearest point exactly r away) is no hit.
bool IsCircleIntersectingRect(const engine::Vec2& c, float r, const engine::Rect& rect);
// `t` receives the parameter of the segment point a + t (b − a) nearest to c, in [0, 1].
bool IsLineIntersectingCircle(const engine::Vec2& a, const engine::Vec2& b, const engine::Vec2& c, float r,
                              float& t);
// Even-odd rule.
bool IsPointInPolygon(const engine::Vec2& p, const std::vector<engine::Vec2>& points);

uint8_t ColorFloatToByte(float f);
float ColorByteToFloat(uint8_t b);

// A segment as start and direction (end − start).
struct Line2 {
    engine::Vec2 start;
    engine::Vec2 direction;

    Line2() = default;
    Line2(const engine::Vec2& a, const engine::Vec2& b) : start(a), direction(b - a) {}

    engine::Vec2 end() const { return start + direction; }
    engine::Vec2 ipol(float t) const { return start + direction * t; }
    // Segment intersection. Coincident segments answer true without writing a point.
    bool intersect(const Line2& other, engine::Vec2& point) const;
};
