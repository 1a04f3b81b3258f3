// How a hit zombie bleeds and comes apart: the blood of a hit or a death, the severed head, the burst head
// of a rising zombie, and the three ways of being blown to pieces.
#include "Common/Geometry.h"
#include "Game/effects/BodyExplode.h"
#include "Game/objects/ObjectSupport.h"
#include "Game/objects/PlayField.h"
#include "Game/objects/Zombie.h"
#include "Game/objects/ZombieHead.h"

#include <cmath>

namespace {

float Jitter() {
    return float(RangeRandom(-5, 5));
}

// Long streaks of a hit: (dy in wu, angle off the side the blood flies to).
constexpr float kHitStreaks2[][2] = {{10, 6}, {5, 3}, {0, 0}, {-5, -3}, {-10, -6}};
// Long streaks of a burst: (dy in wu, angle): forward, backward and up.
constexpr float kBurstStreaks2[][2] = {{-10, 20},  {-5, 10},  {0, 0},   {5, -10}, {10, -20},
                                       {-10, 160}, {-5, 170}, {0, 180}, {5, 170}, {10, 160},
                                       {-10, 110}, {-5, 100}, {0, 90},  {5, 80},  {10, 70}};
constexpr float kUpwardFan[] = {120, 108, 96, 84, 72, 60};

} // namespace

// Where this zombie's blood lands: a little below its feet.
float Zombie::BloodGroundY() {
    return GetOnGroundPositionY() - 0.6f * GetHalfSizeY();
}

void Zombie::SeverHead(const Hit& hit) {
    int angle = 0;
    switch (state) {
    case ZOMBIE_STATE_DEATH2:
        angle = RangeRandom(1, 100) > 49 ? RangeRandom(95, 120) : RangeRandom(60, 85);
        break;
    case ZOMBIE_STATE_DEATH6:
        angle = RangeRandom(60, 85);
        break;
    case ZOMBIE_STATE_DEATH7:
        angle = RangeRandom(95, 120);
        break;
    default:
        return;
    }
    PlayField* field = GetPlayField();
    if (!field) return;
    const float a = DegreesToRadians(float(angle));
    ZombieHead* head = field->CreateZombieHead(position.x, hit.y + 64 * Wu(), 0, {std::cos(a), std::sin(a)},
                                               zombieType, layer);
    if (head) head->SetFacingBackward(walkingBack);
}

void Zombie::Bleed(const Hit& hit) {
    switch (state) {
    case ZOMBIE_STATE_DEAD:
        BurstHead();
        break;
    case ZOMBIE_STATE_EXPLODED:
        Explode(hit.y);
        break;
    case ZOMBIE_STATE_EXPLODED2:
        Explode2(hit.y);
        break;
    case ZOMBIE_STATE_EXPLODED3:
        Explode3(hit.y);
        break;
    default:
        SprayHitBlood(hit);
        break;
    }
}

// Away from the side the hit came from: a blast from the right sprays to the left.
void Zombie::SprayHitBlood(const Hit& hit) {
    PlayField* field = GetPlayField();
    if (!field) return;
    const float wu = Wu(), r = 10 * wu, x = position.x, py = hit.point.y, ground = BloodGroundY();
    const float side = hit.fromRight ? 180 : 0;
    if (state == ZOMBIE_STATE_DEATH1) {
        for (float angle : {135, 117, 99, 81, 63, 45}) {
            const float dx = RangeRandom(-r, r), dy = RangeRandom(-r, r);
            field->CreateBloodStreak(x + dx, py - dy, angle + Jitter(), 3);
        }
    } else if (state == ZOMBIE_STATE_DEATH6 || state == ZOMBIE_STATE_DEATH7) {
        for (float angle : kUpwardFan) {
            const float dx = RangeRandom(-r, r), dy = RangeRandom(-r, r);
            field->CreateBloodStreak(x + dx, hit.y - dy, angle + Jitter(), 3);
        }
    } else {
        for (float angle : {60, 30, 0, -30, -60})
            field->CreateBloodStreak(x, py, side + angle + Jitter(), 1);
    }
    for (const auto& [dy, angle] : kHitStreaks2)
        field->CreateBloodStreak2(x, py + dy * wu, side + angle, ground);
    const float s = hit.fromRight ? 90 : 0;
    for (int i = 0; i < 4; ++i) {
        const float angle = hit.headZone ? 115 - 15 * float(i) : s + 90 - 30 * float(i);
        const float jitter = Jitter();
        field->CreateBloodDrop(x, py, angle + jitter, ground + RangeRandom(-r, r));
    }
}

// A rising zombie shot while only its head is out: the head bursts in a ring of blood.
void Zombie::BurstHead() {
    PlayField* field = GetPlayField();
    if (!field) return;
    const float r = 10 * Wu(), x = position.x, y = position.y, ground = BloodGroundY();
    for (int k = 0; k <= 170; k += 10) {
        const float dx = RangeRandom(-r, r), dy = RangeRandom(-r, r), angle = Jitter() - float(k);
        field->CreateBloodDrop(x + dx, y - dy, angle, ground + RangeRandom(-r, r));
    }
    for (int k = 0; k <= 340; k += 20) {
        const float angle = float(k) + Jitter();
        field->CreateBloodStreak(x, y, angle, RangeRandom(1.5f, 2.5f));
    }
    field->OnZombieRisingHeadExplode(this);
}

void Zombie::Explode(float y) {
    SetZombieState(ZOMBIE_STATE_EXPLODED, false);
    if (PlayField* field = GetPlayField()) field->CreateZombieExplode(position.x, y, 0, zombieType, layer);
    SpawnExplodeBlood(y);
    PlayExplodeBigSound();
}

void Zombie::Explode2(float y) {
    SetZombieState(ZOMBIE_STATE_EXPLODED2, false);
    if (PlayField* field = GetPlayField()) field->CreateZombieExplode2(position.x, y, 0, zombieType, layer);
    SpawnExplodeBlood(y);
    PlayExplodeBigSound();
}

// A bombie's burst: tinted parts and a ring of blood of its own.
void Zombie::Explode3(float y) {
    SetZombieState(ZOMBIE_STATE_EXPLODED3, false);
    PlayField* field = GetPlayField();
    if (field) {
        if (ZombieExplode* parts = field->CreateZombieExplode3(position.x, y, 0, zombieType, layer))
            parts->SetBombieExplode();
    }
    PlayExplodeBigSound();
    if (!field) return;
    const float r = 10 * Wu(), x = position.x, ground = BloodGroundY();
    for (int k = 0; k <= 165; k += 15) {
        const float dx = RangeRandom(-r, r), dy = RangeRandom(-r, r), angle = Jitter() - float(k);
        field->CreateBloodDrop(x + dx, y + dy, angle, ground + RangeRandom(-r, r));
    }
    for (int k = 0; k <= 330; k += 30) {
        const float angle = float(k) + Jitter();
        field->CreateBloodStreak(x, position.y, angle, RangeRandom(1.5f, 2.5f));
    }
}

// A thrown zombie's blood lands on a line near the player's feet.
void Zombie::SpawnExplodeBlood(float y) {
    PlayField* field = GetPlayField();
    if (!field) return;
    const float wu = Wu(), r = 10 * wu, x = position.x;
    const float ground = walksOnGround ? BloodGroundY() : 140 * wu - 0.6f * GetHalfSizeY();
    for (int k = 0; k <= 324; k += 36)
        field->CreateBloodStreak(x, y, float(k) + Jitter(), 1);
    for (const auto& [dy, angle] : kBurstStreaks2)
        field->CreateBloodStreak2(x, y + dy * wu, angle, ground);
    for (float angle : kUpwardFan) {
        const float jitter = Jitter();
        field->CreateBloodDrop(x, y, angle + jitter, ground + RangeRandom(-r, r));
    }
}
