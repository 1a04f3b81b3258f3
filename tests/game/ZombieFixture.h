#pragma once
// Zombies brought into a running game the way the play layer brings them: from the pool's free list, set
// up on a depth layer, spawned, then added to the active list.
#include "PlayFixture.h"
#include "PlayLayerProbe.h"

#include "Game/objects/Zombie.h"
#include "engine/scene/Sprite.h"

namespace gametest {

class ZombieFixture : public PlayFixture {
protected:
    template <class Spawn> Zombie* Bring(int depthLayer, Spawn spawn) {
        Zombie* zombie = layer->GetZombieFromFreeList();
        zombie->Setup(layer, -2, depthLayer);
        spawn(zombie);
        PlayLayerProbe::Pools(layer).Activate(zombie);
        return zombie;
    }
    Zombie* Walking(EZombieType type = ZOMBIE_TYPE_NORMAL, int depthLayer = 4) {
        return Bring(depthLayer, [&](Zombie* z) { z->SpawnWalkingZombie(type); });
    }
    Zombie* Throwing(EZombieType type = ZOMBIE_TYPE_NORMAL, bool arcFlag = false, int depthLayer = 4) {
        return Bring(depthLayer, [&](Zombie* z) { z->SpawnThrowingZombie(type, arcFlag); });
    }
    Zombie* Falling(float x, EZombieType type = ZOMBIE_TYPE_NORMAL, int depthLayer = 4) {
        return Bring(depthLayer, [&](Zombie* z) { z->SpawnFallingZombie(type, x); });
    }
    Zombie* Bombie(EZombieType type = ZOMBIE_TYPE_NORMAL, int depthLayer = 4) {
        return Bring(depthLayer, [&](Zombie* z) { z->SpawnBombieZombie(type); });
    }
    Zombie* Rising(float x, bool facingPlayer, EZombieType type = ZOMBIE_TYPE_NORMAL, int depthLayer = 4) {
        return Bring(depthLayer, [&](Zombie* z) { z->SpawnRisingZombie(type, x, facingPlayer); });
    }
    // Retires every zombie and frees the pools, as between games.
    void Clear() {
        layer->FreeAllObjects();
        player->Setup(layer, -1);
    }

    static bool Gone(Zombie* zombie) { return zombie->inTrash; }
    static int UpperFrame(Zombie* zombie) {
        return zombie->GetSpriteAnimCurrentFrame(zombie->GetBaseSprite(), 0);
    }
    static int LegsFrame(Zombie* zombie) { return zombie->GetSpriteAnimCurrentFrame(zombie->legsSprite, 0); }
    float W() const { return manager()->GetDesignScreenWidth(); }
    float H() const { return manager()->GetDesignScreenHeight(); }
    float Ground(int depthLayer) const { return (115 + 5 * float(depthLayer)) * Wu(); }
};

} // namespace gametest
