// Area damage: grenade blasts, bursting heads and bombies, and the tap that sets off a grenade in the air.
#include "Common/Geometry.h"
#include "Game/app/GameManager.h"
#include "Game/objects/Grenade.h"
#include "Game/objects/ObjectSupport.h"
#include "Game/objects/Zombie.h"
#include "Game/objects/ZombieHead.h"
#include "Game/play/PlayLayer.h"
#include "Game/play/Points.h"

#include <cstdio>

using engine::Vec2;

namespace {

constexpr float kDetonateRadiusWu = 60;

// The bursting heads' blasts.
constexpr float kBlastMinDamage = 25, kBlastExtraDamage = 150;
constexpr float kRisingHeadRadiusWu = 150;
constexpr float kHeadRadii = 5;

} // namespace

int PlayLayer::DamageZombiesInRadius(float x, float y, float radius, float minDamage, float extraDamage,
                                     int scorePerKill, Zombie* exclude) {
    // A bombie is dead before its own blast runs (Zombie::TakeDamage), so two in each other's blast end.
    int kills = 0;
    const Vec2 centre(x, y);
    for (auto it = m_pools.Get<Zombie>().activeList.GetHead(); it; it = it->next) {
        Zombie* zombie = it->value;
        if (zombie == exclude || zombie->IsDead()) continue;
        const Vec2 p = zombie->GetPosition();
        const float cw = zombie->GetCollisionWidth(), ch = zombie->GetCollisionHeight();
        if (!IsCircleIntersectingRect(centre, radius, engine::Rect(p.x - cw / 2, p.y - ch / 2, cw, ch)))
            continue;
        // Nearness is measured from where an airborne zombie is drawn.
        const float hitY = GetZombieHitY(zombie);
        const float r = Vec2(p.x, hitY).distance(centre);
        const float damage = r >= radius ? minDamage : minDamage + (1 - r / radius) * extraDamage;
        zombie->TakeDamage(x, y, damage);
        if (!zombie->IsDead() || scorePerKill <= 0) continue;
        ScoreAt(scorePerKill,
                Vec2(p.x + 0.2f * zombie->GetHalfSizeX(), hitY + 0.75f * zombie->GetHalfSizeY()));
        ++kills;
    }
    CheckForMultiKill(kills);
    return kills;
}

void PlayLayer::OnZombieRisingHeadExplode(Zombie* zombie) {
    const Vec2 p = zombie->GetPosition();
    DamageZombiesInRadius(p.x, p.y, kRisingHeadRadiusWu * Wu(), kBlastMinDamage, kBlastExtraDamage,
                          points::kBlastKill, zombie);
}

int PlayLayer::DamageZombiesAroundHead(ZombieHead* head) {
    const Vec2 p = head->GetPosition();
    return DamageZombiesInRadius(p.x, p.y, kHeadRadii * ZombieHead::GetRadius(), kBlastMinDamage,
                                 kBlastExtraDamage, points::kBlastKill, nullptr);
}

bool PlayLayer::DetonateGrenade(Vec2 touch) {
    const float s = GameManager::Instance()->GetSizeScaleFactor();
    const float radius = kDetonateRadiusWu * Wu() * s;
    for (auto it = m_pools.Get<Grenade>().activeList.GetHead(); it; it = it->next) {
        Grenade* grenade = it->value;
        if (grenade->bounceCount >= 1) continue; // it has touched the ground
        if (!IsPointInCircle(touch, grenade->GetPosition() * s, radius)) continue;
        ScoreAt(points::kGrenadeDetonated, grenade->GetPosition());
        grenade->Detonate();
        return true;
    }
    return false;
}
