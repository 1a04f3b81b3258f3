#pragma once
// Outlines of body parts as closed polygons in the current user space.
#include "characters/rig/Vec2.h"

#include <vector>

namespace assetgen::characters {

using Poly = std::vector<V2>;

// A limb segment: two circles joined by their outer tangents.
Poly capsule(V2 a, V2 b, double ra, double rb);
// A round-capped tube along a smooth path through the spine points (at least two), radius per point.
Poly tube(const std::vector<V2>& spine, const std::vector<double>& radii);
Poly ellipse(V2 centre, double rx, double ry, double rotationDeg = 0, int steps = 36);
// Points of a quadratic curve from a to b pulled towards ctrl, both ends included.
std::vector<V2> curve(V2 a, V2 ctrl, V2 b, int steps = 12);
// A closed outline through the given points, smoothed by corner cutting (each pass rounds corners).
Poly rounded(const Poly& corners, int passes = 3);

Poly translated(const Poly& p, V2 by);
Poly rotated(const Poly& p, V2 pivot, double degrees);

} // namespace assetgen::characters
