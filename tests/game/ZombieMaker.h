#pragma once
// Zombies and severed heads brought into a running game the way the play layer brings them: a zombie from
// the pool's free list, set up on a depth layer, spawned, then added to the field. A fixture holds one over
// its layer.
#include "Game/app/GameManager.h"
#include "Game/objects/Zombie.h"
#include "Game/objects/ZombieHead.h"
#include "Game/play/PlayLayer.h"
#include "Game/play/PlaySetup.h"
#include "engine/actions/Action.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/UserDefault.h"

#include <gtest/gtest.h>

namespace gametest {

class ZombieMaker {
public:
    explicit ZombieMaker(PlayLayer*& layer) : layer(layer) {}

    template <class Spawn> Zombie* Bring(int depthLayer, Spawn spawn) {
        Zombie* zombie = layer->GetZombieFromFreeList();
        zombie->Setup(layer, -2, depthLayer);
        spawn(zombie);
        PlaySetup(*layer).AddZombie(zombie);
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
    // A walker standing at (x, y); with one hit point a pellet kills it.
    Zombie* WalkerAt(float x, float y, int depthLayer = 4, float hitPoints = 1) {
        Zombie* zombie = Walking(ZOMBIE_TYPE_NORMAL, depthLayer);
        zombie->SetPosition({x, y});
        zombie->hitPoints = hitPoints;
        return zombie;
    }
    // A walker standing at x (in wu), facing the player or walking away, and not turning round.
    Zombie* Standing(float xWu, EZombieType type = ZOMBIE_TYPE_NORMAL, bool back = false) {
        Zombie* zombie = Walking(type);
        zombie->SetPositionX(xWu * GameManager::Instance()->GetDesignScreenWidth() / 1024.0f);
        zombie->SetFacingBackward(back);
        zombie->walkBackTimer = 100;
        return zombie;
    }
    ZombieHead* HeadAt(float x, float y, int depthLayer = 4) {
        return layer->CreateZombieHead(x, y, 0, {0, 1}, ZOMBIE_TYPE_NORMAL, depthLayer);
    }

    // Airborne ones, the frames run until they are where a test wants them.
    // A falling zombie in the air, well before its landing frames.
    Zombie* FallingInTheAir(float x) {
        Zombie* zombie = Falling(x);
        StepUntil([&] { return zombie->IsFalling(); });
        Step(2);
        EXPECT_TRUE(zombie->IsFalling() && !zombie->IsLanding());
        return zombie;
    }
    Zombie* BombieInTheAir() {
        Zombie* zombie = Bombie();
        StepUntil([&] { return zombie->IsJumpingIn(); });
        Step(2);
        EXPECT_TRUE(zombie->IsJumpingIn() && !zombie->IsLanding());
        return zombie;
    }
    // Its first touch-down frame, where it is still drawn high above its position and counts as in the air.
    Zombie* TouchingDown(Zombie* zombie) {
        EXPECT_NE(
            StepUntil([&] { return zombie->GetSpriteAnimCurrentFrame(zombie->GetBaseSprite(), 0) == 0; }),
            -1);
        EXPECT_FALSE(zombie->IsLanding());
        return zombie;
    }
    Zombie* Landing(Zombie* zombie) {
        EXPECT_NE(StepUntil([&] { return zombie->IsLanding(); }), -1);
        return zombie;
    }

private:
    static void Step(int frames) {
        for (int i = 0; i < frames; ++i)
            engine::Director::instance().step(1.0f / 60.0f);
    }
    template <class Done> static int StepUntil(Done done, int limit = 600) {
        for (int frame = 1; frame <= limit; ++frame) {
            Step(1);
            if (done()) return frame;
        }
        return -1;
    }

    PlayLayer*& layer;
};

inline bool Gone(Zombie* zombie) {
    return zombie->inTrash;
}
inline int UpperFrame(Zombie* zombie) {
    return zombie->GetSpriteAnimCurrentFrame(zombie->GetBaseSprite(), 0);
}
inline int LegsFrame(Zombie* zombie) {
    return zombie->GetSpriteAnimCurrentFrame(zombie->legsSprite, 0);
}

} // namespace gametest
