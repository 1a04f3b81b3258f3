#pragma once
// Shooting where a zombie will be: how it moves on from what the view shows, the part of it the pellets
// must pass (the part the game tests: its body while it walks, its column in the air, where its raised
// and settled columns overlap as it lands, the middle of its circle when thrown), and the tap that sends
// them there by the time they arrive. Also how soon it reaches the player.
#include "host/common/autoplay/AutoplayView.h"

namespace host::autoplay {

struct Shot {
    engine::Vec2 tap;    // where the finger goes
    engine::Vec2 target; // where the pellets should pass, on the zombie as it will be
    float degrees = 0;   // the gun's angle
    float arrival = 0;   // seconds until the pellets get there
};

class AutoplayLead {
public:
    // The walkers' slowest pace (wu per second): a zombie that stands or walks away still comes.
    static constexpr float kSlowestWu = 40;

    // In play and with something to hit: not waiting to drop in, not dead, not a column of no height.
    static bool Hittable(const ZombieView& z);
    // Where the pellets should pass to hit `z` if they reach it `t` seconds from now; `aimHeight` (0..1)
    // picks a height on the part aimed at.
    static engine::Vec2 AimPoint(const ZombieView& z, float t, float aimHeight);
    // False while no shot reaches `z`: not hittable, not on the screen yet, not ahead of the muzzle, off
    // the field when the pellets get there, or beyond the gun's turn.
    static bool Lead(const AutoplayView& view, const ZombieView& z, float aimHeight, Shot& shot);
    // Seconds until `z` reaches the player.
    static float ReachTime(const AutoplayView& view, const ZombieView& z);
};

} // namespace host::autoplay
