// What every flying pellet hit this frame (a zombie, a severed head or an item), the shot's bookkeeping for
// its multi-kill, and the zombies that reached the player.
#include "Common/Geometry.h"
#include "Game/app/GameManager.h"
#include "Game/objects/Bullet.h"
#include "Game/objects/Item.h"
#include "Game/objects/ObjectSupport.h"
#include "Game/objects/Player.h"
#include "Game/objects/Zombie.h"
#include "Game/objects/ZombieHead.h"
#include "Game/play/PlayLayer.h"
#include "Game/play/Points.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

using engine::Vec2;

namespace {

// Where the segment first enters the circle: the nearest point's test, then back along the segment to the
// crossing (the start itself when it is already inside).
bool FirstCrossing(const Line2& path, const Vec2& centre, float radius, Vec2& point) {
    float t = 0;
    if (!IsLineIntersectingCircle(path.start, path.end(), centre, radius, t)) return false;
    const Vec2 d = path.direction;
    const float lengthSquared = d.x * d.x + d.y * d.y;
    if (lengthSquared > 0) {
        const Vec2 a = path.start - centre;
        const float foot = -(a.x * d.x + a.y * d.y) / lengthSquared;
        const Vec2 e = a + d * foot;
        const float inside = std::max(0.0f, radius * radius - (e.x * e.x + e.y * e.y));
        t = std::clamp(foot - std::sqrt(inside / lengthSquared), 0.0f, 1.0f);
    }
    point = path.ipol(t);
    return true;
}

// The zombie's height as a vertical segment at its x, centred on y.
bool CrossesUpright(const Line2& path, float x, float y, float height, Vec2& point) {
    const Line2 body(Vec2(x, y + height / 2), Vec2(x, y - height / 2));
    return path.intersect(body, point);
}

} // namespace

float PlayLayer::GetZombieHitY(Zombie* zombie) {
    if (zombie->IsLanding()) return zombie->GetPositionY();
    if (zombie->IsFalling()) return zombie->GetFallingZombiePositionY();
    if (zombie->IsJumpingIn()) return zombie->GetJumpingInZombiePositionY();
    return zombie->GetPositionY();
}

void PlayLayer::CheckCollisions() {
    for (auto it = m_pools.Get<Bullet>().activeList.GetHead(); it; it = it->next) {
        Bullet* pellet = it->value;
        if (pellet->removeRequested) continue; // spent, and not yet retired
        Vec2 zombieHit, headHit;
        float zombieDistance = 0, headDistance = 0, itemDistance = 0;
        Zombie* zombie = GetZombieToDamage(pellet, zombieHit, zombieDistance);
        ZombieHead* head = GetZombieHeadToDamage(pellet, headHit, headDistance);
        Item* item = GetItemToDamage(pellet, itemDistance);
        if (head) {
            // A head takes the pellet unless the zombie stands on a nearer layer.
            if (zombie && zombie->layer < head->layer)
                DamageZombie(zombie, pellet, zombieHit);
            else
                head->TakeDamage(headHit);
        } else if (zombie) {
            DamageZombie(zombie, pellet, zombieHit);
        } else if (item) {
            CollectItem(item);
        } else {
            continue;
        }
        pellet->removeRequested = true;
    }
    CheckZombieContact();
}

void PlayLayer::CheckZombieContact() {
    Player* player = m_pPlayer;
    if (!player || player->IsDead()) return;
    const float reach = player->GetPositionX() + 0.15f * player->GetSizeX();
    for (auto it = m_pools.Get<Zombie>().activeList.GetHead(); it; it = it->next) {
        Zombie* zombie = it->value;
        if (zombie->IsDead() || !zombie->walksOnGround || zombie->IsPrepareJumpingIn() ||
            zombie->IsJumpingIn())
            continue;
        if (!(zombie->GetPositionX() < reach)) continue;
        std::puts("m_pPlayer->TakeDamage() in CGame::CheckCollision");
        std::fflush(stdout);
        zombie->Explode(zombie->GetPositionY());
        player->TakeDamage();
        // The others blow up on no one: a dead player takes no more damage.
        if (player->IsDead()) return;
    }
}

Zombie* PlayLayer::GetZombieToDamage(Bullet* pellet, Vec2& hit, float& distance) {
    const Vec2 tip = pellet->GetPosition();
    const Line2 path(pellet->origin, tip);
    Zombie* best = nullptr;
    float bestDistance = 0;
    for (auto it = m_pools.Get<Zombie>().activeList.GetHead(); it; it = it->next) {
        Zombie* zombie = it->value;
        if (zombie->IsDead() || zombie->IsPrepareFalling() || zombie->IsPrepareJumpingIn()) continue;
        if (!zombie->walksOnGround && !zombie->IsInScreen()) continue;
        const Vec2 at = zombie->GetPosition();
        const bool airborne = (zombie->IsFalling() || zombie->IsJumpingIn()) && !zombie->IsLanding();
        Vec2 p = tip; // a path lying along the zombie's own line writes no point
        if (airborne) {
            if (!CrossesUpright(path, at.x, GetZombieHitY(zombie), zombie->GetCollisionHeight(), p)) continue;
        } else if (zombie->walksOnGround) {
            // Only once the pellet has passed it, so a pellet does not hit what it has yet to reach.
            if (!(tip.x > at.x) || !pellet->IsInScreen()) continue;
            if (!CrossesUpright(path, at.x, at.y, zombie->GetCollisionHeight(), p)) continue;
        } else if (!FirstCrossing(path, at, zombie->GetThrowingZombieRadius(), p)) {
            continue;
        }
        const float d = p.distance(tip); // large: early on the pellet's path
        if (best) {
            const Vec2 here(at.x, GetZombieHitY(zombie));
            const Vec2 there(best->GetPositionX(), GetZombieHitY(best));
            bool take = d > bestDistance;
            // Drawn on top of each other: the nearer depth layer.
            if (here.distance(there) < 0.1f * zombie->GetSizeX())
                take = zombie->layer < best->layer || (zombie->layer == best->layer && d > bestDistance);
            if (!take) continue;
        }
        best = zombie;
        bestDistance = d;
        distance = d;
        hit = p;
    }
    return best;
}

ZombieHead* PlayLayer::GetZombieHeadToDamage(Bullet* pellet, Vec2& hit, float& distance) {
    if (!pellet->IsInScreen()) return nullptr;
    const Line2 path(pellet->origin, pellet->GetPosition());
    const float radius = ZombieHead::GetRadius();
    ZombieHead* best = nullptr;
    float bestDistance = 0;
    for (auto it = m_pools.Get<ZombieHead>().activeList.GetHead(); it; it = it->next) {
        ZombieHead* head = it->value;
        if (head->IsFadingOut()) continue;
        Vec2 p;
        if (!FirstCrossing(path, head->GetPosition(), radius, p)) continue;
        const float d = p.length(); // from the playfield's corner
        if (best) {
            bool take = d > bestDistance;
            if (head->GetPosition().distance(best->GetPosition()) < 0.25f * radius)
                take = head->layer < best->layer || (head->layer == best->layer && d > bestDistance);
            if (!take) continue;
        }
        best = head;
        bestDistance = d;
        distance = d;
        hit = p;
    }
    return best;
}

Item* PlayLayer::GetItemToDamage(Bullet* pellet, float& distance) {
    if (!pellet->IsInScreen()) return nullptr;
    const Line2 path(pellet->origin, pellet->GetPosition());
    for (auto it = m_pools.Get<Item>().activeList.GetHead(); it; it = it->next) {
        Item* item = it->value;
        if (item->isFadingOut) continue;
        Vec2 p;
        // Twice the item's own radius: items are small and fast.
        if (!FirstCrossing(path, item->GetPosition(), 2 * item->GetCollisionRadius(), p)) continue;
        distance = p.length();
        return item;
    }
    return nullptr;
}

void PlayLayer::CollectItem(Item* item) {
    Player* player = m_pPlayer;
    int bonus = 0; // what the item gives in points; full supplies turn into points too
    switch (item->kind) {
    case ITEM_LIFE:
        if (player->lives == player->maxLives) bonus = points::kFullSupplies;
        break;
    case ITEM_BULLET:
        if (player->shells >= player->shellCapacity - 1) bonus = points::kFullSupplies;
        break;
    case ITEM_BONUS_POINTS1:
    case ITEM_BONUS_POINTS2:
    case ITEM_BONUS_POINTS3:
    case ITEM_BONUS_POINTS4:
        bonus = points::kBonusItems[item->kind - ITEM_BONUS_POINTS1];
        break;
    case ITEM_GRENADE:
        if (player->grenades == player->maxGrenades) bonus = points::kFullSupplies;
        break;
    }
    if (bonus > 0) ScoreAt(bonus, item->GetPosition());
    OnItemCollected(item);
    player->AcquireItem(item->kind);
    item->FadeOut();
    GameManager::Instance()->PlaySound("item_pickup");
    IncreaseScore(points::kItemCollected);
}

void PlayLayer::DamageZombie(Zombie* zombie, Bullet* pellet, const Vec2& hit) {
    const bool counts = zombie->walksOnGround || !zombie->IsDead();
    zombie->TakeDamage(hit, 5.0f, false);
    const bool killed = zombie->IsDead() && counts;
    if (killed) ++m_shot.kills;
    // Once, when the shot's last pellet is decided: pellets of an earlier shot still in flight count down
    // this shot too, and must not give its multi-kill again.
    if (--m_shot.pelletsLeft == 0) CheckForMultiKill(m_shot.kills);
    if (killed && pellet) CheckForCriticalKill(zombie);
}

void PlayLayer::OnBulletExitScreen(Bullet*) {
    if (--m_shot.pelletsLeft == 0) CheckForMultiKill(m_shot.kills);
}
