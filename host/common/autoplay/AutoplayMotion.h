#pragma once
// How the zombies move, seen the way a person sees it: from where each one was over the last frames, not
// from the game's speed fields. Fills the velocity and, for the curved flights (thrown, in the air,
// rising), the acceleration of every zombie in a view. Its clock runs only while the field moves, so a
// pause does not look like zombies standing still. Fixed storage: nothing is allocated per frame.
#include "host/common/autoplay/AutoplayView.h"

namespace host::autoplay {

class AutoplayMotion {
public:
    // Positions this long ago and newer make an estimate.
    static constexpr float kWindow = 0.15f;
    // Faster than this between two looks (wu per second): another zombie in the same pool slot.
    static constexpr float kMaxSpeedWu = 2500;
    static constexpr int kSamples = 16;

    void Track(AutoplayView& view);

private:
    struct Sample {
        float time = 0;
        engine::Vec2 position;
    };
    struct Trail {
        uintptr_t id = 0;
        EZombieMotion motion = EZombieMotion::WALKING;
        int count = 0; // samples held, the newest at samples[count - 1]
        Sample samples[kSamples];
    };

    bool FieldMoves(const AutoplayView& view) const;
    // The earlier trail of `z`, or null when it is new, changed its way of moving, or jumped.
    const Trail* Previous(const ZombieView& z, float wu) const;
    void Follow(Trail& trail, const ZombieView& z, bool sample) const;
    static void Estimate(const Trail& trail, ZombieView& z);

    Trail trails[AutoplayView::kMaxZombies];
    Trail next[AutoplayView::kMaxZombies];
    int trailCount = 0;
    float clock = 0;
    float lastTime = 0;
    bool started = false;
};

} // namespace host::autoplay
