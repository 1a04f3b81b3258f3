// What a hit does to a zombie: hit points by situation and body zone, the hit reaction, and the kill with
// its report to the play layer and the death it leads to. The blood, heads and bursts are in ZombieDeath.cpp.
#include "Common/Geometry.h"
#include "Game/objects/ObjectSupport.h"
#include "Game/objects/PlayField.h"
#include "Game/objects/Player.h"
#include "Game/objects/Zombie.h"

#include <algorithm>

namespace {

enum class ShotKind { HEAD, LEGS, BODY };

// Decided by the zone hits of the zombie's whole life; ties go to the body.
ShotKind ClassifyShot(int head, int body, int legs) {
    if (head >= body && head > legs) return ShotKind::HEAD;
    if (legs >= body && legs > head) return ShotKind::LEGS;
    return ShotKind::BODY;
}

} // namespace

void Zombie::TakeDamage(engine::Vec2 point, float damage, bool isBlast) {
    if (IsDead()) return;
    Hit hit{point, position.y, isBlast, isBlast && point.x > position.x};
    // Up to 4 more near the player.
    if (!LoseHitPoints(hit, damage + 4 * CalcDistanceScale())) return;
    if (hitPoints <= 0)
        Die(hit);
    else if (Flinches())
        SetZombieState(ZOMBIE_STATE_HIT, false);
    SeverHead(hit);
    Bleed(hit);
    if (state >= ZOMBIE_STATE_DEATH1 && state <= ZOMBIE_STATE_DEATH7 && RangeRandom(1, 100) <= 29)
        PlayDieSound();
}

void Zombie::TakeDamage(float x, float y, float damage) {
    y = std::clamp(y, position.y + legsBottom, position.y + headTop);
    TakeDamage(engine::Vec2(x, y), damage, true);
}

bool Zombie::LoseHitPoints(Hit& hit, float d) {
    if (IsFalling()) {
        hit.y = GetFallingZombiePositionY();
        if (IsLanding()) {
            hitPoints -= 2 * d;
            ++bodyHits;
        } else {
            hitPoints = 0; // in mid-air any hit brings it down
        }
    } else if (IsJumpingIn()) {
        hit.y = GetJumpingInZombiePositionY();
        hitPoints -= IsLanding() ? d : 1.5f * d;
        ++bodyHits;
    } else if (IsPrepareRising() || IsRising()) {
        hitPoints -= d;
    } else if (!walksOnGround) {
        hitPoints = 0;
    } else if (hit.isBlast) {
        hitPoints -= d;
        ++bodyHits;
    } else {
        return LosePelletHitPoints(hit, d);
    }
    return true;
}

// Borders are inclusive and tested from the head down, so a border belongs to the zone above it.
bool Zombie::LosePelletHitPoints(Hit& hit, float d) {
    if (IsWalkingBack()) d *= 0.75f;
    const float py = hit.point.y, y = hit.y;
    if (py >= y + headBottom && py <= y + headTop) {
        hitPoints -= 1.25f * d;
        ++headHits;
        hit.headZone = true;
    } else if (py >= y + bodyBottom && py <= y + bodyTop) {
        hitPoints -= d;
        ++bodyHits;
    } else if (py >= y + legsBottom && py <= y + legsTop) {
        hitPoints -= 0.75f * d;
        ++legHits;
    } else {
        return false; // above the head or below the feet
    }
    return true;
}

// The zombies in the air, coming out of the ground or thrown die their own way; the rest by the plan.
void Zombie::Die(const Hit& hit) {
    if (IsFalling() && !IsLanding()) {
        Report(&PlayField::OnZombieFallingKill);
        SetZombieState(ZOMBIE_STATE_EXPLODED, false);
    } else if (IsJumpingIn() && !IsLanding()) {
        // Reported while still in its jump (the points show where it flew); dead before its blast goes
        // off, so a bombie the blast kills cannot set this one off again.
        Report(&PlayField::OnZombieJumpingInKill);
        SetZombieState(ZOMBIE_STATE_EXPLODED3, false);
        BlastAround(hit.y);
    } else if (IsPrepareRising()) {
        Report(&PlayField::OnZombieRisingHeadKill);
        SetZombieState(ZOMBIE_STATE_DEAD, false);
        PlayExplodeSmallSound();
    } else if (IsRising()) {
        Report(&PlayField::OnZombieRisingKill);
        SetZombieState(RangeRandom(1, 100) > 49 ? ZOMBIE_STATE_EXPLODED2 : ZOMBIE_STATE_EXPLODED, false);
    } else if (!walksOnGround) {
        SetZombieState(ZOMBIE_STATE_EXPLODED, false);
        Player* player = GetPlayer();
        if (!player || !player->IsDead()) Report(&PlayField::OnZombieThrowingKill);
    } else {
        CarryOut(PlanGroundKill(hit.isBlast), hit);
    }
}

Zombie::KillPlan Zombie::PlanGroundKill(bool isBlast) {
    KillPlan plan;
    auto add = [&plan](KillReport report, bool beforeDeath) {
        plan.reports[plan.reportCount++] = report;
        if (beforeDeath) plan.reportsBeforeDeath = plan.reportCount;
    };
    const bool back = IsWalkingBack();
    if (back) add(&PlayField::OnZombieBackKill, true);
    if (isBombie) {
        plan.death = ZOMBIE_STATE_EXPLODED3;
        add(&PlayField::OnZombieKill, false);
        return plan;
    }
    switch (isBlast ? ShotKind::BODY : ClassifyShot(headHits, bodyHits, legHits)) {
    case ShotKind::HEAD: {
        const int roll = RangeRandom(1, 100);
        plan.death = roll <= 39   ? ZOMBIE_STATE_DEATH1
                     : roll <= 79 ? ZOMBIE_STATE_DEATH2
                                  : ZOMBIE_STATE_EXPLODED2;
        plan.explodeSound = roll <= 79;
        add(&PlayField::OnZombieHeadshotKill, false);
        break;
    }
    case ShotKind::LEGS: {
        const bool four = RangeRandom(1, 2) == 1;
        plan.knockback = KNOCKBACK_SLOW;
        plan.death = four ? ZOMBIE_STATE_DEATH4 : ZOMBIE_STATE_DEATH5;
        plan.explodeSound = four;
        add(&PlayField::OnZombieLegshotKill, false);
        break;
    }
    case ShotKind::BODY:
        add(IsFalling()     ? &PlayField::OnZombieFallingKill
            : IsJumpingIn() ? &PlayField::OnZombieJumpingInKill
                            : &PlayField::OnZombieBodyshotKill,
            true);
        // Walking away, it never falls over backwards towards the gun.
        switch (RangeRandom(back ? 2 : 1, 6)) {
        case 1:
            plan.knockback = KNOCKBACK_FAST;
            plan.death = ZOMBIE_STATE_DEATH3;
            break;
        case 2:
            plan.knockback = KNOCKBACK_SLOW;
            plan.death = ZOMBIE_STATE_DEATH4;
            plan.explodeSound = true;
            break;
        case 3:
            plan.knockback = KNOCKBACK_SLOW;
            plan.death = ZOMBIE_STATE_DEATH5;
            break;
        case 4:
            plan.death = ZOMBIE_STATE_DEATH6;
            plan.explodeSound = true;
            break;
        case 5:
            plan.death = ZOMBIE_STATE_DEATH7;
            plan.explodeSound = true;
            break;
        default:
            plan.death = ZOMBIE_STATE_EXPLODED2;
            break;
        }
        break;
    }
    return plan;
}

void Zombie::CarryOut(const KillPlan& plan, const Hit& hit) {
    for (int i = 0; i < plan.reportsBeforeDeath; ++i)
        Report(plan.reports[i]);
    if (plan.knockback != KNOCKBACK_NONE) knockbackSpeed = KnockbackSpeed(plan.knockback, hit);
    SetZombieState(plan.death, false);
    if (plan.explodeSound) PlayExplodeSmallSound();
    for (int i = plan.reportsBeforeDeath; i < plan.reportCount; ++i)
        Report(plan.reports[i]);
    if (isBombie) BlastAround(hit.y);
}

void Zombie::Report(KillReport report) {
    if (PlayField* field = GetPlayField()) (field->*report)(this);
}

// Only a positive speed slides the corpse (to the right), so a blast from the right pushes nothing.
float Zombie::KnockbackSpeed(EKnockback knockback, const Hit& hit) {
    const bool fast = knockback == KNOCKBACK_FAST;
    if (!hit.isBlast)
        return (fast ? RangeRandom(1000.0f, 2000.0f) : RangeRandom(500.0f, 1000.0f)) * Wu() *
               CalcDistanceScale();
    // Beyond 200 wu the scale turns negative, and reversed for a blast from the right it would push the
    // corpse towards the blast.
    const float scale = std::max(0.0f, CalcExplodeDistanceScale(hit.point));
    const float speed = (fast ? RangeRandom(500.0f, 1000.0f) : RangeRandom(300.0f, 500.0f)) * Wu() * scale;
    return hit.fromRight ? -speed : speed;
}

void Zombie::BlastAround(float y) {
    if (PlayField* field = GetPlayField())
        field->DamageZombiesInRadius(position.x, y, GetSizeY(), 25, 150, 0, this);
}

// Zombies in the air, coming out of the ground or walking away take their hits without flinching; so do
// those still swinging in, which would otherwise start walking where they hang.
bool Zombie::Flinches() {
    return !(IsFalling() || IsJumpingIn() || IsRising() || IsPrepareRising() || IsWalkingBack() ||
             IsPrepareFalling() || IsPrepareJumpingIn());
}
