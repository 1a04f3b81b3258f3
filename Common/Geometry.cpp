/*
 * Implements the arithmetic behind the hit tests, random ranges, angles and colours. The functions
 * keep no state of their own, though the random ones advance the C library's shared lrand48
 * sequence. The circle tests compare squared distances and so avoid a square root.
 */
#include "Common/Geometry.h"

#include <cmath>
#include <cstdlib>

using engine::Vec2;

// Needs b >= a; with b one below a the remainder would divide by zero. For 3 and 5 the remainder
// is 0 to 2.
int RangeRandom(int a, int b) {
    return a + int(lrand48() % (b - a + 1));
}

float RangeRandom(float a, float b) {
    return (b - a) * (float(lrand48()) * 4.656613e-10f) + a;
}

// NaN fails the first comparison and comes out as lo.
float Clamp(float v, float lo, float hi) {
    const float m = v > lo ? v : lo;
    return m < hi ? m : hi;
}

float WrapDegrees(float a) {
    if (a < 0) return a + 360;
    if (a > 360) return a - 360;
    return a == 360 ? 0 : a;
}

Vec2 Normalize(const Vec2& v) {
    const float length = v.length();
    return length > 0 ? v * (1.0f / length) : v;
}

Vec2 RotateDegrees(const Vec2& v, float degrees) {
    const float r = DegreesToRadians(degrees);
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Vec2 RotateAbout(const Vec2& p, const Vec2& pivot, float degrees) {
    return RotateDegrees(p - pivot, degrees) + pivot;
}

bool IsPointInCircle(const Vec2& p, const Vec2& c, float r) {
    const float dx = std::fabs(std::trunc(p.x - c.x));
    const float dy = std::fabs(std::trunc(p.y - c.y));
    // Outside the bounding square is a miss, and inside the inscribed diamond is a hit; only the
    // rest needs squares. With r 5, differences of 3.9 and 4.9 become 3 and 4, and 25 <= 25 hits.
    if (dx > r || dy > r) return false;
    if (dx + dy <= r) return true;
    return dx * dx + dy * dy <= r * r;
}

bool IsCircleIntersectingRect(const Vec2& c, float r, const engine::Rect& rect) {
    // Clamping the centre to the rectangle gives its nearest point, which is the centre itself
    // when that lies inside.
    const float nx = Clamp(c.x, rect.getMinX(), rect.getMaxX());
    const float ny = Clamp(c.y, rect.getMinY(), rect.getMaxY());
    const float dx = c.x - nx, dy = c.y - ny;
    return dx * dx + dy * dy < r * r;
}

bool IsLineIntersectingCircle(const Vec2& a, const Vec2& b, const Vec2& c, float r, float& t) {
    const Vec2 d = b - a;
    const float lengthSquared = d.x * d.x + d.y * d.y;
    // A segment of no length is its start point; dividing by zero would leave t undefined.
    t = lengthSquared > 0 ? -((a.x - c.x) * d.x + (a.y - c.y) * d.y) / lengthSquared : 0.0f;
    if (t < 0)
        t = 0;
    else if (t > 1)
        t = 1;
    // For a (0, 0), b (10, 0) and c (4, 3), t is 0.4 and q is (4, 0), 3 away from c.
    const Vec2 q = a + d * t;
    const Vec2 e = q - c;
    return r * r > e.x * e.x + e.y * e.y;
}

bool IsPointInPolygon(const Vec2& p, const std::vector<Vec2>& points) {
    bool inside = false;
    const size_t n = points.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vec2& pi = points[i];
        const Vec2& pj = points[j];
        // The first condition also guarantees different y values, so the division cannot be by
        // zero.
        if ((pj.y > p.y) != (pi.y > p.y) && p.x < (pj.x - pi.x) * (p.y - pi.y) / (pj.y - pi.y) + pi.x)
            inside = !inside;
    }
    return inside;
}

uint8_t ColorFloatToByte(float f) {
    const float v = f * 255.0f;
    // Limits are checked before the cast, which is undefined for values outside the byte's range.
    // 0.5 becomes 127, as the fraction is cut.
    if (v >= 255.0f) return 255;
    if (v <= 0.0f) return 0;
    return uint8_t(v);
}

float ColorByteToFloat(uint8_t b) {
    return Clamp(float(b) / 255.0f, 0.0f, 1.0f);
}

bool Line2::intersect(const Line2& other, Vec2& point) const {
    const Vec2 p1 = start, p2 = end(), p3 = other.start, p4 = other.end();
    const float den = (p4.y - p3.y) * (p2.x - p1.x) - (p4.x - p3.x) * (p2.y - p1.y);
    const float na = (p4.x - p3.x) * (p1.y - p3.y) - (p4.y - p3.y) * (p1.x - p3.x);
    const float nb = (p2.x - p1.x) * (p1.y - p3.y) - (p2.y - p1.y) * (p1.x - p3.x);
    // Parallel lines must leave before the divisions below.
    if (den == 0) return na == 0 && nb == 0;
    const float ua = na / den, ub = nb / den;
    if (ua < 0 || ua > 1 || ub < 0 || ub > 1) return false;
    // Segments (0, 0) to (4, 4) and (0, 4) to (4, 0) give ua and ub 0.5, so they meet at (2, 2).
    point = p1 + (p2 - p1) * ua;
    return true;
}
