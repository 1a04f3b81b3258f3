#pragma once
// The base of every gameplay object: one base sprite drawn on whole units at a logical position, a
// per-frame update with a clamped time step, the trash, and collision shapes.
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/Scheduler.h"

#include <climits>
#include <string>
#include <vector>

namespace engine {
class Node;
class Sprite;
} // namespace engine

class CollisionBox;
class MyAnimate;

// Selects which of the collision fields count: the radius for a circle, width and height for a
// rectangle, polygonPoints for a polygon. NONE never collides.
enum ECollisionShapeType {
    COLLISION_SHAPE_NONE = 0,
    COLLISION_SHAPE_CIRCLE = 1,
    COLLISION_SHAPE_RECT = 2,
    COLLISION_SHAPE_POLYGON = 3,
};

class GameObject : public engine::Ref, public engine::Updatable {
public:
    // The update priority that means "no per-frame update".
    static constexpr int kNoUpdate = INT_MIN + 1;
    // The longest step a frame may take.
    static constexpr float kMaxFrameTime = 0.05f;

    ~GameObject() override;

    void update(float dt) override;
    virtual bool init();
    virtual void Destroy();
    virtual void Setup(engine::Node* parent, int priority);
    virtual void Cleanup();
    // The base's own methods use the baseSprite field directly, so overriding this does not change
    // sizes or sprite placement.
    virtual engine::Sprite* GetBaseSprite() { return baseSprite; }
    virtual void SetPosition(const engine::Vec2& p);
    virtual void SetPositionX(float x);
    virtual void SetPositionY(float y);
    virtual void SetSpriteRelativePosition(const engine::Vec2& p);
    virtual void SetSpriteRelativePositionX(float x);
    virtual void SetSpriteRelativePositionY(float y);
    virtual engine::Vec2 GetPosition() { return position; }
    // update and IsInScreen ask these getters, whereas sprite placement and the collision centre
    // read the position field.
    virtual float GetPositionX() { return position.x; }
    virtual float GetPositionY() { return position.y; }
    virtual engine::Vec2 GetSpriteCenteredPosition();
    virtual void SetRotation(float degrees);
    virtual float GetRotation() { return rotation; }
    virtual float GetSizeX();
    virtual float GetSizeY();
    virtual engine::Vec2 GetOldPosition() { return oldPosition; }
    virtual float GetOldPositionX() { return oldPosition.x; }
    virtual float GetOldPositionY() { return oldPosition.y; }
    virtual void OnGamePaused(bool paused);
    virtual void MoveToTrash();
    virtual ECollisionShapeType GetCollisionShapeType() { return collisionShapeType; }
    virtual engine::Vec2 GetCollisionCenter();
    virtual engine::Rect GetCollisionRect();
    virtual const std::vector<engine::Vec2>& GetCollisionPolygon();
    virtual float GetCollisionRadius() { return collisionRadius; }
    // GetCollisionRect reads the width and height fields, so overriding these two getters alone
    // does not change the rectangle.
    virtual float GetCollisionWidth() { return collisionWidth; }
    virtual float GetCollisionHeight() { return collisionHeight; }
    virtual bool IsCollidingWith(GameObject* other);
    virtual bool IgnoreCollision(GameObject* other);
    // Returning false sends the object to the trash in the same update.
    virtual bool Tick(float dt);
    // An override that does not call this one leaves the polygon at its old place.
    virtual void OnPositionUpdated() { polygonDirty = true; }
    virtual void OnRotationUpdated() { polygonDirty = true; }
    virtual float GetFootPositionY();
    virtual void OnSpriteRelativePositionUpdated() {}
    // This and the delta below are summed into the polygon's origin, so a subclass can shift its
    // polygon without moving its circle or rectangle.
    virtual engine::Vec2 GetPolygonSpriteCenteredPosition() { return GetSpriteCenteredPosition(); }
    virtual engine::Vec2 GetPolygonCollisionCenterDelta() { return collisionCenterDelta; }
    // Returning false skips Tick and the removeRequested check in update, and the collision box in
    // Setup. The left-edge test still runs.
    virtual bool DoTick() { return true; }

    float GetHalfSizeX() { return GetSizeX() * 0.5f; }
    float GetHalfSizeY() { return GetSizeY() * 0.5f; }
    bool IsInScreen();
    engine::Node* GetGameLayer(int tag);
    bool IsFrameDisplayed(const std::string& name);
    bool IsFrameDisplayed(const std::string& name, engine::Sprite* sprite);
    static float GetSpriteFrameWidth(const std::string& name);
    static float GetSpriteFrameHeight(const std::string& name);
    MyAnimate* GetSpriteMyAnimate(engine::Sprite* sprite, int tag);
    int GetSpriteAnimCurrentFrame(engine::Sprite* sprite, int tag);
    void SetSpriteAnimCurrentFrame(engine::Sprite* sprite, int tag, int frame, float elapsed);

    engine::Vec2 position;
    float rotation = 0;
    engine::Sprite* baseSprite = nullptr; // retained
    engine::Node* parentNode = nullptr;
    engine::Vec2 spriteRelativePosition;
    float rotationSpeed = 0;
    engine::Vec2 oldPosition;
    bool inTrash = true;
    bool removeRequested = false;
    ECollisionShapeType collisionShapeType = COLLISION_SHAPE_NONE;
    engine::Vec2 collisionCenterDelta;
    float collisionRadius = 0;
    float collisionWidth = 0, collisionHeight = 0;
    std::vector<engine::Vec2> polygonPoints;
    bool ignoreCollision = false;
    std::vector<engine::Vec2> collisionPolygon;
    bool polygonDirty = false;
    bool trashWhenLeftOfScreen = true;
    float leftScreenMargin = 0;
    bool showCollisionBox = false;
    CollisionBox* collisionBox = nullptr; // not owned
    float speedX = 0, speedY = 0;
    bool hasBeenInScreen = false;
    // Set by the pool set that made the object (Game/play/ObjectPool.h): which set and kind it goes back to,
    // and while it is active its node in the active list, so that the trash goes straight there.
    const void* poolOwner = nullptr;
    int poolKind = -1;
    void* poolNode = nullptr;

protected:
    // Retains `sprite` as the base sprite (releasing the previous one).
    void SetBaseSprite(engine::Sprite* sprite);
    // The sprite sits on whole units: trunc(position) + spriteRelativePosition.
    void UpdateSpritePosition();
};
