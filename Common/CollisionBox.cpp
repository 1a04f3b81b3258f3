/*
 * Draws the collision shape of the target object, asking for the shape again at each draw so that
 * the outline follows the object. Without a target it draws nothing. The target is not retained,
 * so Hide() has to be called before the object goes.
 */
#include "Common/CollisionBox.h"

#include "Common/GameObject.h"

#include <algorithm>

namespace {
constexpr int kMaxOutlinePoints = 16;
constexpr engine::Color4F kOutlineColor{1.0f, 0.2f, 0.2f, 0.4f};
} // namespace

CollisionBox* CollisionBox::create() {
    return engine::createAutoreleased<CollisionBox>();
}

bool CollisionBox::init() {
    engine::Sprite::init();
    target = nullptr;
    return true;
}

void CollisionBox::draw(engine::DrawList& list) {
    if (!target) return;
    engine::Vec2 points[kMaxOutlinePoints];
    int count = 0;
    switch (target->GetCollisionShapeType()) {
    case COLLISION_SHAPE_POLYGON: {
        const auto& polygon = target->GetCollisionPolygon();
        // A longer polygon loses its tail: of 20 points only the first 16 are drawn.
        count = int(std::min<size_t>(polygon.size(), kMaxOutlinePoints));
        std::copy_n(polygon.begin(), count, points);
        break;
    }
    case COLLISION_SHAPE_CIRCLE: {
        const engine::Vec2 c = target->GetCollisionCenter();
        const float r = target->GetCollisionRadius();
        // A circle is outlined by its bounding square: centre (10, 10) with radius 5 gives corners
        // from (5, 5) to (15, 15).
        points[0] = {c.x - r, c.y + r};
        points[1] = {c.x - r, c.y - r};
        points[2] = {c.x + r, c.y - r};
        points[3] = {c.x + r, c.y + r};
        count = 4;
        break;
    }
    case COLLISION_SHAPE_RECT: {
        const engine::Rect r = target->GetCollisionRect();
        points[0] = {r.getMinX(), r.getMaxY()};
        points[1] = {r.getMinX(), r.getMinY()};
        points[2] = {r.getMaxX(), r.getMinY()};
        points[3] = {r.getMaxX(), r.getMaxY()};
        count = 4;
        break;
    }
    case COLLISION_SHAPE_NONE:
        break;
    }
    // The count is still 0 for an object without a shape or with an empty polygon.
    if (count > 0) list.addSolidPolygon(points, count, kOutlineColor);
}
