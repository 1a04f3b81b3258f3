#pragma once
// Zombies hit by hand: pellets at a height on the body, blasts from a side, and what they leave behind in
// the pools. A fixture holds one over its layer.
#include "Game/effects/Blood.h"
#include "Game/effects/BodyExplode.h"
#include "Game/objects/Zombie.h"
#include "Game/objects/ZombieHead.h"
#include "Game/play/PlayLayer.h"

#include <cmath>
#include <vector>

namespace gametest {

class ZombieHitter {
public:
    explicit ZombieHitter(PlayLayer*& layer) : layer(layer) {}

    template <class T> std::vector<T*> ActiveOf() const {
        std::vector<T*> out;
        for (auto it = layer->View().pools.Get<T>().activeList.GetHead(); it; it = it->next)
            out.push_back(it->value);
        return out;
    }
    template <class T> int Count() const { return int(ActiveOf<T>().size()); }
    int BloodCount() const { return Count<BloodStreak>() + Count<BloodStreak2>() + Count<BloodDrop>(); }

    // A pellet dy above the zombie's y.
    static void Shoot(Zombie* zombie, float dy, float damage) {
        zombie->TakeDamage({zombie->GetPositionX(), zombie->GetPositionY() + dy}, damage, false);
    }
    // A blast dx to the zombie's right (left when negative), level with its y.
    static void Blast(Zombie* zombie, float dx, float damage) {
        zombie->TakeDamage(zombie->GetPositionX() + dx, zombie->GetPositionY(), damage);
    }
    // What a hit of `damage` takes before zone and situation.
    static float Base(Zombie* zombie, float damage) { return damage + 4 * zombie->CalcDistanceScale(); }

private:
    PlayLayer*& layer;
};

// Degrees of a direction, 0..360.
inline float Degrees(engine::Vec2 v) {
    const float a = std::atan2(v.y, v.x) * 57.29578f;
    return a < 0 ? a + 360 : a;
}
inline bool IsDeathAnimation(Zombie* zombie) {
    return zombie->state >= Zombie::ZOMBIE_STATE_DEATH1 && zombie->state <= Zombie::ZOMBIE_STATE_DEATH7;
}

} // namespace gametest
