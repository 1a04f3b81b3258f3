/*
 * Flies a pick-up from right to left along an arc, or fades it out once it is collected. Setup
 * chooses the picture, then derives the start, path and hit circle from its width; SetupSpeed may
 * then replace the default speed. Tick runs either Fly or Fade, depending on isFadingOut, and
 * returns false when that phase is over.
 */
#include "Game/objects/Item.h"

#include "Common/Geometry.h"
#include "Game/objects/ObjectSupport.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int kItemZ = 1;
// Indexed by EItemType, so the order must match the enum.
constexpr const char* kFrames[] = {"item_life.psd",         "item_bullet.psd",       "item_bonuspoints1.psd",
                                   "item_bonuspoints2.psd", "item_bonuspoints3.psd", "item_bonuspoints4.psd",
                                   "item_grenade.psd"};
} // namespace

Item* Item::create() {
    return engine::createAutoreleased<Item>();
}

const char* Item::GetFrameName(int k) {
    // A kind out of range gives null, and Setup then keeps the sprite's current picture.
    return k >= 0 && k <= ITEM_GRENADE ? kFrames[k] : nullptr;
}

bool Item::init() {
    if (!GameObject::init()) return false;
    SetBaseSprite(engine::Sprite::create());
    baseSprite->setScale(Wu());
    return true;
}

void Item::Setup(engine::Node* parent, int priority, int itemKind) {
    GameObject::Setup(parent, priority);
    const float wu = Wu();
    kind = EItemType(itemKind);
    isFadingOut = false;
    isLost = false;
    rotationSpeed = -(25 + 25 * RandomUnit());

    // The kind's picture first: the start point and the path depend on its width.
    if (const char* name = GetFrameName(itemKind))
        if (auto* frame = engine::SpriteFrameCache::instance().spriteFrameByName(name))
            baseSprite->setDisplayFrame(frame);
    // An earlier fade leaves the sprite faint and small, so opacity and scale are restored before
    // the width is measured.
    baseSprite->setOpacity(255);
    baseSprite->setScale(wu);

    const float width = GetSizeX();
    startPosition = {DesignWidth() + width, 380 * wu};
    flightSpeed = 800 * wu;
    arcHeight = 150 * wu;
    // One width is added at each side: on a 1024 screen an item 60 wide starts at 1084, travels
    // 1144 and ends at -60.
    pathLength = DesignWidth() + 2 * width;
    distanceTravelled = 0;
    SetPosition(startPosition);
    parent->addChild(baseSprite, kItemZ);

    collisionShapeType = COLLISION_SHAPE_CIRCLE;
    collisionRadius = width * 0.5f;
}

// Call after Setup, which sets the kind read here and would overwrite the speed.
void Item::SetupSpeed(int wave) {
    const float wu = Wu();
    switch (kind) {
    case ITEM_LIFE:
    case ITEM_BULLET:
        // Wave 5 gives 850; from wave 13 on the limit of 1000 holds.
        flightSpeed = std::min(750.0f + 20.0f * float(wave), 1000.0f) * wu;
        break;
    case ITEM_BONUS_POINTS1:
        flightSpeed = 1000 * wu;
        break;
    case ITEM_BONUS_POINTS2:
        flightSpeed = 1100 * wu;
        break;
    case ITEM_BONUS_POINTS3:
        flightSpeed = 1200 * wu;
        break;
    case ITEM_BONUS_POINTS4:
        flightSpeed = 1300 * wu;
        break;
    case ITEM_GRENADE:
        flightSpeed = 800 * wu;
        break;
    }
}

void Item::FadeOut() {
    isFadingOut = true;
    rotationSpeed = 0;
}

bool Item::Tick(float dt) {
    if (!GameObject::Tick(dt)) return false;
    return isFadingOut ? Fade(dt) : Fly(dt);
}

void Item::MoveToTrash() {
    if (!isFadingOut) isLost = true;
    GameObject::MoveToTrash();
}

// Half a sine over the path: in at startPosition.y, arcHeight higher half way, out at startPosition.y.
bool Item::Fly(float dt) {
    constexpr float kRadians = 0.017453292f;
    distanceTravelled += dt * flightSpeed;
    if (distanceTravelled >= pathLength) return false;
    // Runs from 180 down to 0 degrees. A quarter of the way it is 135, whose sine lifts the item
    // by about 0.71 of arcHeight.
    const float degrees = 180 - 180 * distanceTravelled / pathLength;
    SetPosition(
        {startPosition.x - distanceTravelled, startPosition.y + std::sin(degrees * kRadians) * arcHeight});
    return true;
}

// Gone in at most half a second, shrinking as it fades.
bool Item::Fade(float dt) {
    // The sprite's opacity itself holds the progress of the fade, so no timer is kept.
    const float a = ColorByteToFloat(baseSprite->getOpacity()) - 2 * dt;
    if (a <= 0) return false;
    baseSprite->setOpacity(ColorFloatToByte(a));
    baseSprite->setScale(Wu() * a);
    return true;
}
