/*
 * Shows a brief flash that is held, then faded. Setup restores the hold time and opacity that Tick
 * uses up, so one object can flash repeatedly, and Tick returns false when it is over.
 */
#include "Game/effects/ShotgunFX.h"

#include "Game/objects/ObjectSupport.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cstdlib>

namespace {
constexpr int kFlashZ = 79;
}

ShotgunFX* ShotgunFX::create() {
    return engine::createAutoreleased<ShotgunFX>();
}

bool ShotgunFX::init() {
    if (!GameObject::init()) return false;
    SetBaseSprite(CreateFrameSprite("fx_shotgun.psd"));
    baseSprite->setScale(Wu());
    // Anchored at the middle of its left edge, so the flash extends rightwards from its position
    // and a vertical flip keeps it there.
    baseSprite->setAnchorPoint({0.0f, 0.5f});
    return true;
}

void ShotgunFX::Setup(engine::Node* parent, int priority) {
    GameObject::Setup(parent, priority);
    holdTime = 0.05f;
    baseSprite->setOpacity(255);
    baseSprite->setFlipY(lrand48() % 2 == 1);
    parent->addChild(baseSprite, kFlashZ);
}

// Held for a twentieth of a second, then faded out at six times full opacity per second.
bool ShotgunFX::Tick(float dt) {
    if (!GameObject::Tick(dt)) return false;
    holdTime -= dt;
    if (holdTime > 0) return true;
    // The sprite's opacity itself holds the fade's progress; at 60 frames a second each frame
    // takes off 0.1.
    const float a = std::clamp(baseSprite->getOpacity() / 255.0f, 0.0f, 1.0f) - 6 * dt;
    if (a <= 0) return false;
    baseSprite->setOpacity(uint8_t(std::clamp(a * 255.0f, 0.0f, 255.0f)));
    return true;
}
