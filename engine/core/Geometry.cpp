#include "engine/core/Geometry.h"

#include <numbers>

namespace engine {

AffineTransform AffineTransform::inverse() const {
    const float det = a * d - b * c;
    if (det == 0) return identity();
    const float k = 1.0f / det;
    return {k * d, -k * b, -k * c, k * a, k * (c * ty - d * tx), k * (b * tx - a * ty)};
}

AffineTransform AffineTransform::rotationDegrees(float degrees) {
    // Clockwise on screen with y up: the angle is negated against the usual counter-clockwise matrix.
    const float r = -degrees * float(std::numbers::pi) / 180.0f;
    const float cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
}

} // namespace engine
