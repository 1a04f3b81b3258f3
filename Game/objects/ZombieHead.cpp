/*
 * Builds, launches and takes down a severed zombie head, drawn as a head sprite with an eye sprite
 * just above it. A head and eye are made for every zombie type up front, so that a pooled object
 * can come back as another type without loading frames. Each use then picks one pair through the
 * shared type index and adds both sprites to the parent. Initialisation has to succeed before
 * setup, which touches the sprites of all types without null checks.
 */
#include "Game/objects/ZombieHead.h"

#include "Common/Geometry.h"
#include "Game/app/GameManager.h"
#include "Game/objects/ObjectSupport.h"
#include "Game/play/DepthLayers.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cstdlib>

ZombieHead* ZombieHead::create() {
    return engine::createAutoreleased<ZombieHead>();
}

ZombieHead::~ZombieHead() {
    // Entries can still be null if init stopped early, hence the checks.
    for (auto* sprite : headSprites)
        if (sprite) sprite->release();
    for (auto* sprite : headEyeSprites)
        if (sprite) sprite->release();
}

float ZombieHead::GetRadius() {
    return 45 * Wu();
}

bool ZombieHead::init() {
    if (!GameObject::init()) return false;
    const float wu = Wu();
    for (int k = 0; k < kZombieTypeCount; ++k) {
        engine::assignRetained(headSprites[k], CreateFrameSprite(FrameName("zombie%d_head.psd", k + 1)));
        engine::assignRetained(headEyeSprites[k],
                               CreateFrameSprite(FrameName("zombie%d_head_eye.psd", k + 1)));
        for (auto* sprite : {headSprites[k], headEyeSprites[k]}) {
            sprite->setScale(wu);
            sprite->setFlipX(true);
        }
    }
    gravity = {0, -1050 * wu};
    minSpeed = 300 * wu;
    maxSpeed = 500 * wu;
    maxHitPoints = 150;
    collisionShapeType = COLLISION_SHAPE_CIRCLE;
    collisionRadius = GetRadius();
    return true;
}

void ZombieHead::Setup(engine::Node* parent, int priority, int type, int depthLayer) {
    GameObject::Setup(parent, priority);
    // Between 100 and 150 points, so heads differ in toughness.
    hitPoints = RangeRandom(100.0f, maxHitPoints);
    timeSinceHit = 0;
    isFlashing = false;
    bowlingCandidate = true;
    SetLayer(depthLayer);
    SetFacingBackward(false);
    bowlingWindow = 1;
    lieTime = RangeRandom(1.0f, 3.0f);
    bounceCount = 0;
    // The remainder is 0 to 3, which gives 1 to 4 bounces.
    maxBounces = 1 + int(lrand48() % 4);
    gravity = {0, -1050 * Wu()};
    for (auto* sprite : headSprites)
        sprite->setOpacity(255);
    for (auto* sprite : headEyeSprites)
        sprite->setVisible(false);

    // Clamped before use, as the value indexes both sprite arrays from here on.
    zombieType = EZombieType(std::clamp(type, 0, kZombieTypeCount - 1));
    SetBaseSprite(headSprites[zombieType]);
    collisionShapeType = COLLISION_SHAPE_CIRCLE;
    collisionRadius = GetRadius();
    const int z = GetZOrderForLayer(layer);
    parent->addChild(baseSprite, z + 3);
    parent->addChild(headEyeSprites[zombieType], z + 4);
}

void ZombieHead::Cleanup() {
    // The eye is not the base sprite, so it is detached here separately.
    engine::Sprite* eye = headEyeSprites[zombieType];
    if (eye->getParent()) eye->removeFromParentAndCleanup(true);
    GameObject::Cleanup();
}

// A speed between minSpeed and maxSpeed, for the bounces and the knocks.
float ZombieHead::DrawSpeed() const {
    return minSpeed + RandomUnit() * (maxSpeed - minSpeed);
}

// Pooled objects go after the manager, as its scenes release them.
PlayField* ZombieHead::GetPlayField() {
    GameManager* manager = GameManager::InstanceOrNull();
    return manager ? manager->GetPlayField() : nullptr;
}

void ZombieHead::SetDirection(const engine::Vec2& direction) {
    // The direction is not normalised, so only a unit vector keeps the speed in range: (0.6, 0.8)
    // at 400 wu/s gives (240, 320).
    const float s = minSpeed == maxSpeed ? minSpeed : minSpeed + RandomUnit() * (maxSpeed - minSpeed);
    velocity = direction * s;
    // Straight up, with x at 0, counts as left.
    directionSign = direction.x > 0 ? 1.0f : -1.0f;
    rotationSpeed = RangeRandom(50.0f, 250.0f) * directionSign;
}

void ZombieHead::SetLayer(int depthLayer) {
    layer = std::clamp(depthLayer, 0, 10);
    // Layer 0 puts the ground at 65 wu, layer 10 at 115 wu.
    groundY = (65 + 5 * float(layer)) * Wu();
}

void ZombieHead::SetFacingBackward(bool backward) {
    facingBackward = backward;
    for (int k = 0; k < kZombieTypeCount; ++k) {
        // Unflipped art faces backward. Flipping all types lets Setup call this before it picks
        // one.
        headSprites[k]->setFlipX(!backward);
        headEyeSprites[k]->setFlipX(!backward);
    }
}

void ZombieHead::OnPositionUpdated() {
    GameObject::OnPositionUpdated();
    // The eye is a sibling of the head sprite, not its child, so it has to be moved along by hand.
    headEyeSprites[zombieType]->setPosition(position);
}

void ZombieHead::OnRotationUpdated() {
    GameObject::OnRotationUpdated();
    headEyeSprites[zombieType]->setRotation(rotation);
}
