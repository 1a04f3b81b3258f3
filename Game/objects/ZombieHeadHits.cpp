// What pellets do to a severed head: knock it about, bleed it, set its eyes flashing, and burst it.
#include "Game/app/GameManager.h"
#include "Game/objects/ObjectSupport.h"
#include "Game/objects/PlayField.h"
#include "Game/objects/ZombieHead.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr float kDamagePerHit = 5;
constexpr float kFlashBelow = 0.6f; // of the most hit points a head can have
constexpr float kBloodSpreadWu = 10;
constexpr float kRollPushWu = 50;
constexpr float kMaxRollSpeedWu = 225;

float BloodSpread() {
    const float r = kBloodSpreadWu * Wu();
    return RangeRandom(-r, r);
}

} // namespace

void ZombieHead::TakeDamage(engine::Vec2 point) {
    // Burst already: the other pellets of its shot must not burst and score it again.
    if (hitPoints <= 0) return;
    hitPoints -= kDamagePerHit;
    timeSinceHit = 0;
    if (isFlashing)
        flashSpeed += 0.5f; // every further hit hastens the burst
    else if (hitPoints < kFlashBelow * maxHitPoints)
        StartFlashing();
    // Shot in the air after its first second, it no longer counts for bowling.
    if (!IsRollingOnGround() && bowlingWindow <= 0) bowlingCandidate = false;
    if (hitPoints <= 0) {
        Explode();
        if (bowlingCandidate)
            if (PlayField* field = GetPlayField()) field->OnZombieHeadBowlingKill(this);
        return;
    }
    const engine::Vec2 away = Normalize(point - position);
    Bleed(away);
    if (IsRollingOnGround())
        PushAlongGround();
    else
        Juggle(away);
}

void ZombieHead::StartFlashing() {
    flashSpeed = 2;
    isFlashing = true;
    flashCycles = 0;
    flashDirection = 1;
    engine::Sprite* eye = headEyeSprites[zombieType];
    eye->setVisible(true);
    eye->setOpacity(0);
}

// Five drops fanned round the direction of the hit point.
void ZombieHead::Bleed(engine::Vec2 away) {
    PlayField* field = GetPlayField();
    if (!field) return;
    const float a = RadiansToDegrees(std::atan2(-away.y, away.x));
    for (float spread : {-10.0f, -5.0f, 0.0f, 5.0f, 10.0f}) {
        const float x = position.x + BloodSpread();
        const float y = position.y + BloodSpread();
        field->CreateBloodDrop(x, y, a + spread, groundY + BloodSpread());
    }
}

// Every hit pushes a rolling head 50 wu/s further right: a head rolling left slows and then turns.
void ZombieHead::PushAlongGround() {
    float v = speedX + kRollPushWu * Wu() * directionSign;
    if (v < 0)
        directionSign = -directionSign;
    else
        v = std::min(v, kMaxRollSpeedWu * Wu());
    SetRollSpeed(std::abs(v));
}

// In the air each hit knocks the head 75 to 125 wu/s away from the hit point.
void ZombieHead::Juggle(engine::Vec2 away) {
    const float s = DrawSpeed();
    velocity += -away * (s * 0.25f);
    directionSign = velocity.x > 0 ? 1.0f : -1.0f;
}

void ZombieHead::Explode() {
    PlayField* field = GetPlayField();
    if (field) field->OnZombieHeadKilled(this);
    GameManager::Instance()->PlaySound("explode_head");
    if (!field) return;
    for (int k = 0; k <= 165; k += 15) {
        const float x = position.x + BloodSpread();
        const float y = position.y + BloodSpread();
        const float angle = float(int(lrand48() % 11) - 5 - k);
        field->CreateBloodDrop(x, y, angle, groundY + BloodSpread());
    }
    for (int k = 0; k <= 330; k += 30) {
        const float angle = float(k + int(lrand48() % 11) - 5);
        field->CreateBloodStreak(position.x, position.y, angle, RangeRandom(1.5f, 2.5f));
    }
    field->OnZombieHeadExplode(this);
}
