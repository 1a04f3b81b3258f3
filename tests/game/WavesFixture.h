#pragma once
// A running game's play layer whose schedule the test sets by hand; Think is called directly, so the frame
// loop adds nothing and the zombies stay where they entered.
#include "PlayFixture.h"
#include "PlayLayerProbe.h"

#include "Game/objects/Zombie.h"

#include <cstdlib>

namespace gametest {

constexpr float kFrame = 1.0f / 60.0f;

class WavesFixture : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        PlayLayerProbe::Counters(layer).wave = 1;
        PlayLayerProbe::Schedule(layer) = Idle();
    }
    void TearDown() override {
        AppConfig::Instance()->setEnableHouseAds(false);
        PlayFixture::TearDown();
    }

    // A wave under way with nothing due for a long time: walkers left, every other channel empty.
    static WaveSchedule Idle() {
        WaveSchedule s;
        s.maxLiveZombies = 10;
        WalkingChannel& w = s.walking;
        w.remaining = 5;
        w.tickCounter = 1;
        w.tickTimer = 100;
        w.tickInterval = {3, 4};
        w.burst.interval = {0.5f, 1.5f};
        w.burst.size = {1, 1};
        w.boostLevel = {3, 5};
        w.boostDistance = {100, 200};
        w.speedUpBonus = {2, 4};
        s.throwing.interval = {2, 9};
        s.bombie.interval = {7, 10};
        s.rising.interval = {10, 15};
        return s;
    }

    void Think(float dt = kFrame) { layer->Think(dt); }
    int InPlay() { return Active(PlayLayerProbe::Pools(layer).Get<Zombie>()); }
    int Live() { return layer->GetLiveZombiesCount(); }
    WalkingChannel& Walking() { return PlayLayerProbe::Schedule(layer).walking; }
    Zombie* AddWalker() { return layer->CreateZombieWalking(ZOMBIE_TYPE_NORMAL, 3); }
    Zombie* Last() { return PlayLayerProbe::Pools(layer).Get<Zombie>().activeList.GetTail()->value; }
    void Kill(Zombie* zombie) { zombie->state = Zombie::ZOMBIE_STATE_DEAD; }
};

} // namespace gametest
