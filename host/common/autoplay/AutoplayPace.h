#pragma once
// A person's pace: a new thing to tap takes a reaction time before the finger goes down, and taps follow
// each other no faster than a short gap. Times are the play layer's clock, so a headless run paces the same
// every time.
#include "host/common/autoplay/AutoplayPlan.h"

#include <limits>

namespace host::autoplay {

class AutoplayPace {
public:
    static constexpr float kReactionMin = 0.20f, kReactionMax = 0.35f;
    static constexpr float kGapMin = 0.15f, kGapMax = 0.30f;

    explicit AutoplayPace(AutoplayRandom& random) : random(random) {}

    // Whether the tap for `intent` goes down at `now`. An intent that is not ready keeps its reaction
    // running: the person already means to tap and waits for the player.
    bool Ready(const Intent& intent, float now);
    void Tapped(float now) { nextTapAt = now + random.Range(kGapMin, kGapMax); }

private:
    AutoplayRandom& random;
    Tap wanted = Tap::None;
    uintptr_t wantedTarget = 0;
    float reactAt = 0;
    float nextTapAt = -std::numeric_limits<float>::infinity();
};

} // namespace host::autoplay
