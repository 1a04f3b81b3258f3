// Collision queries of the game object base: rectangles, cached polygons and the pairwise test.
#include "Common/GameObject.h"
#include "Common/Geometry.h"

using engine::Vec2;

namespace {

// Tests each edge against the circle. An empty polygon has no edges and contains no point, so it
// is never hit.
bool CircleHitsPolygon(GameObject* circle, GameObject* polygonObject) {
    const Vec2 c = circle->GetCollisionCenter();
    const float r = circle->GetCollisionRadius();
    const std::vector<Vec2>& points = polygonObject->GetCollisionPolygon();
    const size_t n = points.size();
    float t = 0;
    for (size_t i = 0; i < n; ++i) {
        // The first point is paired with the last, which closes the outline.
        const Vec2& previous = points[i == 0 ? n - 1 : i - 1];
        if (IsLineIntersectingCircle(points[i], previous, c, r, t)) return true;
    }
    // A circle lying wholly inside touches no edge, so its centre decides.
    return IsPointInPolygon(c, points);
}

} // namespace

// A circle gives its bounding square: centre (10, 10) with radius 4 gives corner (6, 6) and size
// 8. Polygons and shapeless objects give an empty rectangle.
engine::Rect GameObject::GetCollisionRect() {
    const Vec2 c = GetSpriteCenteredPosition() + collisionCenterDelta;
    switch (collisionShapeType) {
    case COLLISION_SHAPE_RECT:
        return {c.x - collisionWidth / 2, c.y - collisionHeight / 2, collisionWidth, collisionHeight};
    case COLLISION_SHAPE_CIRCLE:
        return {c.x - collisionRadius, c.y - collisionRadius, 2 * collisionRadius, 2 * collisionRadius};
    default:
        return {};
    }
}

// The reference is to the object's own cache, whose contents change at the next rebuild. Points
// are shifted to the origin but not rotated.
const std::vector<Vec2>& GameObject::GetCollisionPolygon() {
    if (polygonDirty) {
        polygonDirty = false;
        if (collisionPolygon.size() != polygonPoints.size()) collisionPolygon.resize(polygonPoints.size());
        const Vec2 o = GetPolygonSpriteCenteredPosition() + GetPolygonCollisionCenterDelta();
        for (size_t i = 0; i < polygonPoints.size(); ++i)
            collisionPolygon[i] = o + polygonPoints[i];
    }
    return collisionPolygon;
}

// Cheap refusals come first, then the pair of shapes picks the test.
bool GameObject::IsCollidingWith(GameObject* other) {
    const ECollisionShapeType mine = GetCollisionShapeType();
    const ECollisionShapeType theirs = other->GetCollisionShapeType();
    if (mine == COLLISION_SHAPE_NONE || theirs == COLLISION_SHAPE_NONE) return false;
    if (removeRequested || other->removeRequested) return false;
    // Either object can veto the hit, so both are asked.
    if (IgnoreCollision(other) || other->IgnoreCollision(this)) return false;

    // Circles that just touch do collide, unlike a circle just touching a rectangle.
    if (mine == COLLISION_SHAPE_CIRCLE && theirs == COLLISION_SHAPE_CIRCLE)
        return GetCollisionCenter().distance(other->GetCollisionCenter()) <=
               GetCollisionRadius() + other->GetCollisionRadius();
    if (mine == COLLISION_SHAPE_RECT && theirs == COLLISION_SHAPE_RECT)
        return GetCollisionRect().intersectsRect(other->GetCollisionRect());
    if (mine == COLLISION_SHAPE_CIRCLE && theirs == COLLISION_SHAPE_RECT)
        return IsCircleIntersectingRect(GetCollisionCenter(), GetCollisionRadius(),
                                        other->GetCollisionRect());
    // The arguments are swapped so that the circle comes first, which makes the answer the same
    // whichever object asks.
    if (mine == COLLISION_SHAPE_RECT && theirs == COLLISION_SHAPE_CIRCLE)
        return IsCircleIntersectingRect(other->GetCollisionCenter(), other->GetCollisionRadius(),
                                        GetCollisionRect());
    if (mine == COLLISION_SHAPE_CIRCLE && theirs == COLLISION_SHAPE_POLYGON)
        return CircleHitsPolygon(this, other);
    if (mine == COLLISION_SHAPE_POLYGON && theirs == COLLISION_SHAPE_CIRCLE)
        return CircleHitsPolygon(other, this);
    // Polygon against rectangle or against another polygon ends here, as no hit.
    return false;
}
