// The zombie's per-frame life: walking (and walking back), the thrown flight, and the corpse's slide,
// wait and fade. The airborne entries and the molehill have files of their own.
#include "Common/Geometry.h"
#include "Common/MyAnimate.h"
#include "Game/objects/ObjectSupport.h"
#include "Game/objects/PlayField.h"
#include "Game/objects/Player.h"
#include "Game/objects/Zombie.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>

bool Zombie::Tick(float dt) {
    GameObject::Tick(dt);
    switch (state) {
    case ZOMBIE_STATE_DEAD:
    case ZOMBIE_STATE_EXPLODED:
    case ZOMBIE_STATE_EXPLODED2:
    case ZOMBIE_STATE_EXPLODED3:
        return false; // the pieces fly on as objects of their own
    case ZOMBIE_STATE_WALKING:
    case ZOMBIE_STATE_HIT:
        if (!TickWalking(dt)) return false;
        break;
    case ZOMBIE_STATE_THROW1:
    case ZOMBIE_STATE_THROW2:
    case ZOMBIE_STATE_THROW3:
    case ZOMBIE_STATE_THROW4:
        TickThrowing(dt);
        return true;
    case ZOMBIE_STATE_PREPARE_FALLING:
        TickPrepareFalling(dt);
        break;
    case ZOMBIE_STATE_FALLING:
        TickFalling(dt);
        break;
    case ZOMBIE_STATE_PREPARE_JUMPING_IN:
        TickPrepareJumpingIn(dt);
        break;
    case ZOMBIE_STATE_JUMPING_IN:
        TickJumpingIn(dt);
        break;
    case ZOMBIE_STATE_PREPARE_RISING:
        TickPrepareRising(dt);
        break;
    case ZOMBIE_STATE_RISING:
        TickRising(dt);
        break;
    default:
        break;
    }
    if (state == ZOMBIE_STATE_HIT && baseSprite->numberOfRunningActions() == 0)
        SetZombieState(ZOMBIE_STATE_WALKING, false);
    if (state >= ZOMBIE_STATE_DEATH1 && state <= ZOMBIE_STATE_DEATH7) return TickDeath(dt);
    return true;
}

// The hit animation plays on the move.
bool Zombie::TickWalking(float dt) {
    float x = position.x;
    if (walkingBack) {
        x += dt * speedX;
        walkBackTimer -= dt;
        if (walkBackTimer <= 0 || x > DesignWidth() - GetHalfSizeX()) {
            SetFacingBackward(false);
            SetSpeedLevel(speedLevel + speedBonus);
        }
    } else {
        x -= dt * speedX;
    }
    SetPositionX(x);
    if (x < -GetHalfSizeX()) return false; // walked off the left edge

    if (boostSpeedLevel > 0 && x < boostPositionX) {
        SetSpeedLevel(boostSpeedLevel + speedLevel);
        boostSpeedLevel = 0;
    }
    voiceTimer -= dt;
    if (voiceTimer < 0) {
        voiceTimer = RangeRandom(5.0f, 10.0f);
        PlayVoiceSound();
    }
    UpdateWalkEye();
    return true;
}

void Zombie::UpdateWalkEye() {
    engine::Sprite* eye = walkEyeSprites[zombieType];
    const bool shown = state == ZOMBIE_STATE_WALKING && eyeFrame >= 0 &&
                       GetSpriteAnimCurrentFrame(baseSprite, 0) == eyeFrame;
    if (shown) {
        eye->setFlipX(baseSprite->isFlipX());
        eye->setPosition(position);
    }
    eye->setVisible(shown);
}

// Half a sine from the start to the player; bursts at the player, or a little past one already dead.
void Zombie::TickThrowing(float dt) {
    throwTravelled += dt * throwSpeed;
    Player* player = GetPlayer();
    if (throwTravelled >= throwDistance && player && !player->IsDead()) {
        if (PlayField* field = GetPlayField()) field->OnThrowingZombieDamagePlayer();
        TakeDamage(position, 5, false);
        return;
    }
    const float a = 180 - throwTravelled / throwDistance * 180;
    if (a < 0 && std::abs(a) + 180 > 190) {
        TakeDamage(position, 5, false);
        return;
    }
    SetPosition({throwStart.x - throwTravelled, std::sin(a * 0.017453292f) * throwArcHeight + throwStart.y});
    TickThrowingVariant();
}

// Variants 2 to 4 start to spin, and then tumble, as they come into view; variant 1 spins from the start.
void Zombie::TickThrowingVariant() {
    const float w = DesignWidth(), x = position.x;
    const int k = zombieType;
    switch (state) {
    case ZOMBIE_STATE_THROW2:
        if (x + GetSizeX() < w && rotationSpeed == 0) {
            rotationSpeed = RangeRandom(10.0f, 50.0f);
            StartUpperAnimation(throw2Actions[k]);
        }
        break;
    case ZOMBIE_STATE_THROW3:
    case ZOMBIE_STATE_THROW4: {
        const bool three = state == ZOMBIE_STATE_THROW3;
        const bool inView = three ? x - GetHalfSizeX() < w : x < w;
        if (inView && rotationSpeed == 0)
            rotationSpeed = three ? -RangeRandom(200.0f, 300.0f) : -RangeRandom(100.0f, 150.0f);
        // `landed` marks that the tumble has started.
        if (x + GetHalfSizeX() < w && rotationSpeed != 0 && baseSprite->numberOfRunningActions() == 0 &&
            !landed) {
            landed = true;
            StartUpperAnimation(three ? throw3Actions[k] : throw4Actions[k]);
        }
        break;
    }
    default:
        break;
    }
}

// A knocked-back corpse slides while its animation runs; then it lies, fades and is gone.
bool Zombie::TickDeath(float dt) {
    if (baseSprite->numberOfRunningActions() > 0) {
        if (knockbackSpeed > 0) {
            const float x = position.x + dt * knockbackSpeed;
            SetPositionX(x);
            if (x > DesignWidth() + GetHalfSizeX()) return false;
        }
        return true;
    }
    if (deathDelay > 0) {
        deathDelay -= dt;
        return true;
    }
    fadeTime -= dt;
    baseSprite->setOpacity(uint8_t(std::clamp(fadeTime * 255, 0.0f, 255.0f)));
    return fadeTime > 0;
}
