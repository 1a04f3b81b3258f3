// temporary: replaced by the zombie's and the head's own
#include "Game/objects/Zombie.h"
#include "Game/objects/ZombieHead.h"

void Zombie::Explode(float) {
    SetZombieState(ZOMBIE_STATE_EXPLODED, false);
}

void ZombieHead::TakeDamage(engine::Vec2) {
    hitPoints -= 5;
    timeSinceHit = 0;
}
