// Zombies that come in from the sky: the falling one swings down from a pivot and drops; the bombie
// swings in at the top left and jumps right with a backward somersault. Both land on their ground line.
#include "Common/Geometry.h"
#include "Game/objects/ObjectSupport.h"
#include "Game/objects/PlayField.h"
#include "Game/objects/Zombie.h"
#include "engine/scene/Sprite.h"

#include <algorithm>

namespace {

// The top of the drop: where the swing leaves the zombie.
float DropTop(Zombie* zombie) {
    return DesignHeight() - (zombie->GetHalfSizeY() - 25 * Wu());
}

} // namespace

// From -135 degrees this takes 0.54 s.
void Zombie::TickPrepareFalling(float dt) {
    const float r = rotation + 250 * dt;
    if (r < 0) {
        SetRotation(r);
        return;
    }
    SetSpriteRelativePosition({0, 0});
    SetPositionY(DropTop(this));
    SetZombieState(ZOMBIE_STATE_FALLING, false);
    SetRotation(0);
}

// Gravity 2100 wu/s², at most 700 wu/s.
void Zombie::TickFalling(float dt) {
    const float wu = Wu();
    if (!landed) {
        speedY = std::min(speedY + 3 * 700 * wu * dt, 700 * wu);
        float y = position.y - dt * speedY;
        if (y <= GetOnGroundPositionY() + GetSizeY()) {
            y = GetOnGroundPositionY();
            StartLanding();
        }
        SetPositionY(y);
        return;
    }
    if (baseSprite->numberOfRunningActions() == 0) {
        SetSpriteRelativePosition({0, 0});
        SetZombieState(ZOMBIE_STATE_WALKING, false);
    } else if (IsFirstTouchdown()) {
        if (PlayField* field = GetPlayField()) field->OnZombieFallingOnGround(this);
    }
}

// From 135 degrees this takes 0.45 s.
void Zombie::TickPrepareJumpingIn(float dt) {
    const float r = rotation - 300 * dt;
    if (r > 0) {
        SetRotation(r);
        return;
    }
    SetSpriteRelativePosition({0, 0});
    SetPositionY(DropTop(this));
    SetZombieState(ZOMBIE_STATE_JUMPING_IN, false);
    SetRotation(0);
}

// Flies right while it drops, turning once backwards over the drop.
void Zombie::TickJumpingIn(float dt) {
    const float wu = Wu();
    if (!landed) {
        const float top = DropTop(this), bottom = GetOnGroundPositionY() + GetSizeY();
        speedY = std::min(speedY + 2 * 600 * wu * dt, 600 * wu);
        const float x = position.x + 500 * wu * dt;
        float y = position.y - dt * speedY;
        if (y <= bottom) {
            y = GetOnGroundPositionY();
            SetRotation(0);
            StartLanding();
        } else {
            SetRotation(-((top - y) * 360 / (top - bottom)));
        }
        SetPositionX(x);
        SetPositionY(y);
        return;
    }
    if (baseSprite->numberOfRunningActions() == 0) {
        SetSpriteRelativePosition({0, 0});
        SetZombieState(ZOMBIE_STATE_WALKING, false);
        walkBackTimer = RangeRandom(1.0f, 2.0f); // still facing away, it walks right until then
    } else if (IsFirstTouchdown()) {
        if (PlayField* field = GetPlayField()) field->OnZombieJumpingInOnGround(this);
    }
}

// The landing frames are drawn in a taller picture, half a hanging frame above the ground line.
void Zombie::StartLanding() {
    SetSpriteRelativePositionY(GetHalfSizeY());
    landed = true;
    StartUpperAnimation(landingActions[zombieType]);
}

bool Zombie::IsFirstTouchdown() {
    if (landingReported || GetSpriteAnimCurrentFrame(baseSprite, 0) != 2) return false;
    landingReported = true;
    return true;
}
