// What a zombie shows as it enters each state, and the states' questions the hit tests ask.
#include "Common/Geometry.h"
#include "Common/MyAnimate.h"
#include "Game/objects/ObjectSupport.h"
#include "Game/objects/Zombie.h"
#include "engine/actions/Animation.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"

void Zombie::SetZombieState(EZombieState s, bool force) {
    if (s == state && !force) return;
    baseSprite->stopAllActions();
    ShowStateEntry(s);
    state = s;
    baseSprite->setOpacity(255);
    // Exactly at the position; the next position update adds the sprite offset again.
    baseSprite->setPosition(position);
    baseSprite->setFlipX(!walkingBack && s != ZOMBIE_STATE_THROW4);
    UpdateLegsForState();
    if (IsDead()) walkEyeSprites[zombieType]->setVisible(false);
    SetStateAnchor();
}

void Zombie::ShowStateEntry(EZombieState s) {
    const int k = zombieType, n = k + 1;
    auto& frames = engine::SpriteFrameCache::instance();
    auto showFrame = [&](const char* format) {
        baseSprite->setDisplayFrame(frames.spriteFrameByName(FrameName(format, n)));
    };
    switch (s) {
    case ZOMBIE_STATE_WALKING:
        // UpdateLegsForState puts it in step with the legs.
        if (walkUpperActions[k]) baseSprite->runAction(walkUpperActions[k]);
        break;
    case ZOMBIE_STATE_HIT:
        StartUpperAnimation(RangeRandom(1, 100) > 49 ? hit2Actions[k] : hit1Actions[k]);
        break;
    case ZOMBIE_STATE_THROW1:
        // Each thrown zombie tumbles at its own pace: six frames of RangeRandom(0.3, 1.0) / 6 s.
        if (MyAnimate* tumble = InnerAnimate(throw1Actions[k]))
            tumble->SetAnimationDuration(RangeRandom(0.3f, 1.0f));
        StartUpperAnimation(throw1Actions[k]);
        break;
    case ZOMBIE_STATE_THROW2:
        showFrame("zombie%d_throw2_01.psd");
        break;
    case ZOMBIE_STATE_THROW3:
        showFrame("zombie%d_throw3_01.psd");
        break;
    case ZOMBIE_STATE_THROW4:
        showFrame("zombie%d_throw4_01.psd");
        break;
    case ZOMBIE_STATE_PREPARE_FALLING:
    case ZOMBIE_STATE_PREPARE_JUMPING_IN:
    case ZOMBIE_STATE_FALLING:
    case ZOMBIE_STATE_JUMPING_IN:
        showFrame("zombie%d_falling_01.psd");
        break;
    case ZOMBIE_STATE_PREPARE_RISING:
        baseSprite->setDisplayFrame(headSprites[k]->getDisplayFrame());
        risingClipRect = baseSprite->getTextureRect();
        break;
    case ZOMBIE_STATE_RISING:
        showFrame("zombie%d_rising.psd");
        risingClipRect = baseSprite->getTextureRect();
        break;
    case ZOMBIE_STATE_DEATH1:
    case ZOMBIE_STATE_DEATH2:
    case ZOMBIE_STATE_DEATH3:
    case ZOMBIE_STATE_DEATH4:
    case ZOMBIE_STATE_DEATH5:
    case ZOMBIE_STATE_DEATH6:
    case ZOMBIE_STATE_DEATH7: {
        Actions* deaths[] = {&death1Actions, &death2Actions, &death3Actions, &death4Actions,
                             &death5Actions, &death6Actions, &death7Actions};
        StartUpperAnimation((*deaths[s - ZOMBIE_STATE_DEATH1])[k]);
        break;
    }
    default: // none, dead and the bursts show nothing new
        break;
    }
}

// The first frame shows at once, so the state's anchor is measured on the animation's own picture (a
// death frame is wider than a walk frame).
void Zombie::StartUpperAnimation(engine::Action* action) {
    if (!action) return;
    baseSprite->runAction(action);
    MyAnimate* animate = InnerAnimate(action);
    if (animate && !animate->getAnimation()->getFrames().empty()) animate->SetCurrentFrame(0, 0);
}

// The legs walk in the walking and hit states only, and the upper body steps with them.
void Zombie::UpdateLegsForState() {
    const bool walking = state == ZOMBIE_STATE_WALKING, onFeet = walking || state == ZOMBIE_STATE_HIT;
    if (walking) {
        if (legsSprite->numberOfRunningActions() == 0 && walkLowerActions[zombieType]) {
            legsSprite->runAction(walkLowerActions[zombieType]);
            legsSprite->setPosition(position);
        }
        if (MyAnimate* legs = GetSpriteMyAnimate(legsSprite, 0))
            SetSpriteAnimCurrentFrame(baseSprite, 0, legs->GetCurrentFrame(), legs->getElapsed());
    } else if (!onFeet) {
        legsSprite->stopAllActions();
    }
    legsSprite->setFlipX(!walkingBack);
    legsSprite->setVisible(onFeet);
}

// Offsets in texture units from the picture's centre to where the zombie stands in the pose.
void Zombie::SetStateAnchor() {
    float dx = 0, dy = 0;
    switch (state) {
    case ZOMBIE_STATE_DEATH1:
    case ZOMBIE_STATE_DEATH2:
    case ZOMBIE_STATE_DEATH3:
    case ZOMBIE_STATE_DEATH4:
    case ZOMBIE_STATE_DEATH5:
        dy = -20;
        break;
    case ZOMBIE_STATE_DEATH6:
        dx = walkingBack ? 50 : -50;
        break;
    case ZOMBIE_STATE_DEATH7:
        dx = walkingBack ? -70 : 70;
        break;
    default:
        break;
    }
    SetAnchorPoint(baseSprite, dx, dy);
}

bool Zombie::IsLanding() {
    return (IsFalling() || IsJumpingIn()) && GetSpriteAnimCurrentFrame(baseSprite, 0) > 2;
}

// The first two landing frames draw the zombie well above its position.
float Zombie::GetAirborneHitY(bool airborne) {
    const float y = position.y;
    if (!airborne) return y;
    switch (GetSpriteAnimCurrentFrame(baseSprite, 0)) {
    case 0:
        return y + 180 * Wu();
    case 1:
        return y + 85 * Wu();
    default:
        return y;
    }
}

float Zombie::GetFallingZombiePositionY() {
    return GetAirborneHitY(IsFalling());
}

float Zombie::GetJumpingInZombiePositionY() {
    return GetAirborneHitY(IsJumpingIn());
}
