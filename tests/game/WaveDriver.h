#pragma once
// A running game's waves driven by hand: the schedule set or edited through PlaySetup, Think called
// directly, so the frame loop adds nothing and the zombies stay where they entered. A fixture holds one over
// its layer.
#include "Game/objects/Zombie.h"
#include "Game/play/PlayLayer.h"
#include "Game/play/PlaySetup.h"

namespace gametest {

constexpr float kFrame = 1.0f / 60.0f;

class WaveDriver {
public:
    explicit WaveDriver(PlayLayer*& layer) : layer(layer) {}

    // Wave 1 under way with nothing due for a long time.
    void Start() {
        PlaySetup(*layer).Wave(1);
        Set(Idle());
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
    void Set(const WaveSchedule& schedule) { PlaySetup(*layer).Schedule(schedule); }
    // The schedule as it stands, changed by `edit`.
    template <class Edit> void Change(Edit edit) {
        WaveSchedule s = Schedule();
        edit(s);
        Set(s);
    }
    template <class Edit> void ChangeWalking(Edit edit) {
        Change([&](WaveSchedule& s) { edit(s.walking); });
    }
    const WaveSchedule& Schedule() const { return layer->View().schedule; }
    const WalkingChannel& Walking() const { return Schedule().walking; }

    void Think(float dt = kFrame) { layer->Think(dt); }
    int InPlay() const { return CountObjects(Zombies().activeList); }
    int Live() const { return layer->GetLiveZombiesCount(); }
    Zombie* AddWalker() { return layer->CreateZombieWalking(ZOMBIE_TYPE_NORMAL, 3); }
    Zombie* First() const { return Zombies().activeList.GetHead()->value; }
    Zombie* Last() const { return Zombies().activeList.GetTail()->value; }
    static void Kill(Zombie* zombie) { zombie->state = Zombie::ZOMBIE_STATE_DEAD; }

private:
    const ObjectPool<Zombie>& Zombies() const { return layer->View().pools.Get<Zombie>(); }

    PlayLayer*& layer;
};

} // namespace gametest
