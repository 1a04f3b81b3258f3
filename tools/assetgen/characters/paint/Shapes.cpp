/*
 * Turns centre lines, radii and corner points into dense point lists for filling or stroking. A
 * tube has its spine smoothed, then is walked along one side, round the far cap, back along the
 * other side and round the near cap. A two-point spine skips the smoothing and becomes a capsule.
 */
#include "characters/paint/Shapes.h"

#include <algorithm>
#include <cmath>

namespace assetgen::characters {

namespace {

// Both ends are included, giving steps + 1 points; `to` below `from` runs clockwise with y up.
void arc(Poly& out, V2 c, double r, double from, double to, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const double a = from + (to - from) * i / steps;
        out.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
}

// Catmull-Rom through the spine, so a three-point spine bends smoothly.
std::vector<V2> smoothPath(const std::vector<V2>& s, const std::vector<double>& r,
                           std::vector<double>& radii) {
    std::vector<V2> pts;
    // Passed through as it is, so tube() can tell this case by the size 2: a smoothed spine has at
    // least 17 points.
    if (s.size() == 2) {
        pts = s;
        radii = r;
        return pts;
    }
    const int per = 8;
    for (size_t i = 0; i + 1 < s.size(); ++i) {
        // At either end the missing neighbour is replaced by the end point itself.
        const V2 p0 = s[i == 0 ? 0 : i - 1], p1 = s[i], p2 = s[i + 1], p3 = s[std::min(i + 2, s.size() - 1)];
        // Stops at t = 7/8, because the next segment starts on the shared point; the last spine
        // point is added after the loops.
        for (int k = 0; k < per; ++k) {
            const double t = double(k) / per, t2 = t * t, t3 = t2 * t;
            pts.push_back((p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 +
                           (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
                          0.5);
            radii.push_back(lerp(r[i], r[i + 1], smooth(t)));
        }
    }
    pts.push_back(s.back());
    radii.push_back(r.back());
    return pts;
}

} // namespace

Poly capsule(V2 a, V2 b, double ra, double rb) {
    Poly out;
    const V2 d = b - a;
    // The floor avoids dividing by zero when a and b coincide.
    const double len = std::max(d.length(), 1e-6);
    const V2 u = d * (1 / len), p = u.perp();
    // k is how far the tangent points lean towards b: radii 20 and 10 at distance 40 give 0.25.
    // The clamp covers one circle lying inside the other, where no outer tangent exists and the
    // root would be of a negative number.
    const double k = std::clamp((ra - rb) / len, -0.95, 0.95), s = std::sqrt(1 - k * k);
    const V2 nPlus = u * k + p * s, nMinus = u * k - p * s;
    const double aPlus = std::atan2(nPlus.y, nPlus.x);
    double aMinus = std::atan2(nMinus.y, nMinus.x);
    // atan2 wraps at pi, so the end angle is brought below the start. For a capsule pointing left,
    // -90 and 90 degrees become -90 and -270, which passes through 180 as it should.
    while (aMinus > aPlus)
        aMinus -= 2 * kPi;
    // Around b through +u, then around a through -u.
    arc(out, b, rb, aPlus, aMinus, 12);
    arc(out, a, ra, aMinus, aPlus - 2 * kPi, 12);
    return out;
}

Poly tube(const std::vector<V2>& spine, const std::vector<double>& radii) {
    std::vector<double> r;
    const std::vector<V2> pts = smoothPath(spine, radii, r);
    if (pts.size() == 2) return capsule(pts[0], pts[1], r[0], r[1]);
    const size_t n = pts.size();
    std::vector<V2> normals(n);
    for (size_t i = 0; i < n; ++i) {
        // The direction comes from the points on both sides, or from one side at the ends.
        const V2 d = pts[std::min(i + 1, n - 1)] - pts[i == 0 ? 0 : i - 1];
        normals[i] = d.unit().perp();
    }
    Poly out;
    for (size_t i = 0; i < n; ++i)
        out.push_back(pts[i] + normals[i] * r[i]);
    const double endA = std::atan2(normals[n - 1].y, normals[n - 1].x);
    arc(out, pts[n - 1], r[n - 1], endA, endA - kPi, 10);
    // Tests before decrementing, so the unsigned index visits n - 1 down to 0 without wrapping.
    for (size_t i = n; i-- > 0;)
        out.push_back(pts[i] - normals[i] * r[i]);
    const double startA = std::atan2(-normals[0].y, -normals[0].x);
    arc(out, pts[0], r[0], startA, startA - kPi, 10);
    return out;
}

Poly ellipse(V2 c, double rx, double ry, double rotationDeg, int steps) {
    Poly out;
    // Stops short of the full turn, which would repeat the first point.
    for (int i = 0; i < steps; ++i) {
        const double a = 2 * kPi * i / steps;
        out.push_back(c + rotate({rx * std::cos(a), ry * std::sin(a)}, rotationDeg));
    }
    return out;
}

std::vector<V2> curve(V2 a, V2 ctrl, V2 b, int steps) {
    std::vector<V2> out;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        // Blending twice gives the quadratic curve: (0,0), ctrl (10,20) and (20,0) meet at (10,10)
        // for t = 0.5.
        out.push_back(lerp(lerp(a, ctrl, t), lerp(ctrl, b, t), t));
    }
    return out;
}

Poly rounded(const Poly& corners, int passes) {
    Poly p = corners;
    for (int k = 0; k < passes; ++k) {
        Poly q;
        // Each pass doubles the points, so 4 corners become 32 after three. The corners themselves
        // are cut away, so callers place them outside the outline they want.
        for (size_t i = 0; i < p.size(); ++i) {
            const V2 a = p[i], b = p[(i + 1) % p.size()];
            q.push_back(lerp(a, b, 0.25));
            q.push_back(lerp(a, b, 0.75));
        }
        p = std::move(q);
    }
    return p;
}

Poly translated(const Poly& p, V2 by) {
    Poly out(p);
    for (V2& v : out)
        v += by;
    return out;
}

Poly rotated(const Poly& p, V2 pivot, double degrees) {
    Poly out(p);
    for (V2& v : out)
        v = rotateAbout(v, pivot, degrees);
    return out;
}

} // namespace assetgen::characters
