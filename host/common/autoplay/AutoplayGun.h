#pragma once
// The shotgun as a practised player knows it: a tap points it from a spot just below the player's middle,
// it turns within its limits, the pellets leave its muzzle (which swings with the aim), fly at a known
// speed and spread mostly downwards. From that, the tap that sends a shot through a point.
#include "host/common/autoplay/AutoplayView.h"

namespace host::autoplay {

struct GunAim {
    float degrees = 0;   // 0 straight ahead, positive up
    engine::Vec2 muzzle; // where the pellets start at that angle
};

class AutoplayGun {
public:
    static constexpr float kMinDegrees = -20, kMaxDegrees = 50;
    static constexpr float kPelletSpeedWu = 2500; // per second, give or take 5 %
    // On average the pellets fly this far below the gun's line: the gun dips up to 4 degrees as the legs
    // bob, and the spread of up to 5 degrees goes downwards 49 times in 50.
    static constexpr float kShotDropDegrees = 4.4f;

    // Where the pellets leave the gun when it points `degrees`.
    static engine::Vec2 Muzzle(const AutoplayView& view, float degrees);
    // The angle whose pellets pass through `point` on average; it may lie beyond the gun's limits.
    static GunAim Through(const AutoplayView& view, engine::Vec2 point);
    // The tap at `x` that points the gun `degrees`.
    static engine::Vec2 TapFor(const AutoplayView& view, float degrees, float x);
    static float FlightTime(const AutoplayView& view, engine::Vec2 from, engine::Vec2 to);
};

} // namespace host::autoplay
