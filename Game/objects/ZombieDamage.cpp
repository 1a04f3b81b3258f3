// What a hit does to a zombie. For now only the lost hit points and the death they lead to: a thrown
// zombie bursts, any other plays its first death. Zones, kill reports, blood and heads come with the hits.
#include "Common/Geometry.h"
#include "Game/objects/ObjectSupport.h"
#include "Game/objects/Zombie.h"

#include <algorithm>

void Zombie::TakeDamage(engine::Vec2, float damage, bool) {
    if (IsDead()) return;
    hitPoints -= damage;
    if (hitPoints > 0) return;
    SetZombieState(walksOnGround ? ZOMBIE_STATE_DEATH1 : ZOMBIE_STATE_EXPLODED, false);
}

void Zombie::TakeDamage(float x, float y, float damage) {
    y = std::clamp(y, position.y + legsBottom, position.y + headTop);
    TakeDamage(engine::Vec2(x, y), damage, true);
}
