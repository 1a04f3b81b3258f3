// A zombie out of a molehill: its head comes up, peeks about with a few blinks, then it jumps out and
// drops onto its ground line. Below the molehill line nothing of it shows.
#include "Common/Geometry.h"
#include "Game/objects/ObjectSupport.h"
#include "Game/objects/Zombie.h"
#include "engine/scene/Sprite.h"

#include <algorithm>

namespace {

constexpr float kMolehillDepth = 76.8f;         // 128 × 0.6
constexpr float kBodyHeightFactor = 0.8203125f; // hit height per unit of body shown, twice over

} // namespace

float Zombie::GetMolehillLineY() {
    return GetOnGroundPositionY() - kMolehillDepth * Wu();
}

void Zombie::TickPrepareRising(float dt) {
    if (speedY <= 0) {
        TickPeeking(dt);
        return;
    }
    const float wu = Wu(), line = GetMolehillLineY();
    speedY = std::max(speedY - 50 * wu * 20 * dt, 50 * wu);
    float y = position.y + dt * speedY;
    if (y > line + 50 * wu) {
        y = line + 50 * wu;
        speedY = 0;
        SetRisingTextureHeight(risingClipRect.size.height);
        peekTimer = RangeRandom(0.5f, 0.75f);
        blinkCount = 0;
        blinkTarget = RangeRandom(2, 5);
        blinkTimer = 0;
        headEyeSprites[zombieType]->setPosition(position);
    } else {
        ClipRisingBody(y);
    }
    SetPositionY(y);
    collisionHeight = (y - line) * 2 * kBodyHeightFactor;
}

// The eyes open for a blink of 0.1 s between peeks; the head turns now and then.
void Zombie::TickPeeking(float dt) {
    if (peekTimer > 0) {
        peekTimer -= dt;
        if (peekTimer <= 0) {
            peekTimer = 0;
            ++blinkCount;
            blinkTimer = 0.1f;
        }
    } else if (blinkTimer > 0) {
        blinkTimer -= dt;
        if (blinkTimer <= 0) {
            peekTimer = RangeRandom(0.5f, 0.75f);
            blinkTimer = 0;
        }
    }
    turnTimer -= dt;
    if (turnTimer <= 0) {
        SetFacingBackward(!walkingBack);
        turnTimer = RangeRandom(1.25f, 1.75f);
    }
    engine::Sprite* eyes = headEyeSprites[zombieType];
    const bool eyesOpen = risesFacingPlayer || (blinkTimer > 0 && blinkCount <= 3);
    if (eyesOpen) eyes->setFlipX(baseSprite->isFlipX());
    eyes->setVisible(eyesOpen);
    baseSprite->setVisible(!eyesOpen);
    if (blinkCount == blinkTarget) StartRising();
}

void Zombie::StartRising() {
    const float wu = Wu();
    SetFacingBackward(!risesFacingPlayer);
    headEyeSprites[zombieType]->setVisible(false);
    baseSprite->setVisible(true);
    SetZombieState(ZOMBIE_STATE_RISING, false);
    speedY = 500 * wu;
    hitPoints = maxHitPoints;
    walkBackTimer = 8;
    // A step towards where it will walk.
    SetPositionX(position.x + (risesFacingPlayer ? -24 * wu : 24 * wu));
    ClipRisingBody(position.y);
}

void Zombie::TickRising(float dt) {
    const float wu = Wu(), ground = GetOnGroundPositionY(), line = GetMolehillLineY();
    float y = position.y;
    if (speedY > 0) {
        speedY = std::max(speedY - 50 * wu * 16 * dt, 50 * wu);
        y += dt * speedY;
        if (y > ground + 51.2f * wu) { // 128 × 0.4: out of the hole, it starts to drop
            speedY = -speedY;
            collisionHeight = 210 * wu;
            SetRisingTextureHeight(risingClipRect.size.height);
        } else {
            ClipRisingBody(y);
            collisionHeight = (y - line) * 2 * kBodyHeightFactor;
        }
    } else {
        speedY = std::max(speedY - 800 * wu * dt, -400 * wu);
        y += dt * speedY;
        if (y < ground) {
            y = ground;
            SetZombieState(ZOMBIE_STATE_WALKING, false);
        }
    }
    SetPositionY(y);
}

// The picture is centred on y, so twice the height above the line shows.
void Zombie::ClipRisingBody(float y) {
    SetRisingTextureHeight(2 * (y - GetMolehillLineY()) / Wu());
}

// Keeps the top of the picture: a frame stored turned in its sheet has its top at the right of its region.
// Never taller than the frame's own region, which the sheet trims: beyond it lie other pictures.
void Zombie::SetRisingTextureHeight(float height) {
    engine::Rect rect = risingClipRect;
    height = std::clamp(height, 0.0f, risingClipRect.size.height);
    rect.size.height = height;
    const bool rotated = baseSprite->isTextureRectRotated();
    if (rotated) rect.origin.x += risingClipRect.size.height - height;
    baseSprite->setTextureRect(rect, rotated, baseSprite->getContentSize());
}
