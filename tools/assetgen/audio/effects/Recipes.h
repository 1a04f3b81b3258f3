#pragma once
// Every effect recipe; each returns its sound at any level (the effect table sets the levels).
#include "audio/dsp/Signal.h"

namespace assetgen::audio::fx {

// The gun (Gun.cpp).
Mono shotgunShot();
Mono shotgunPump();
Mono shotgunReload();
Mono shotgunFull();
Mono noAmmo();

// Voices (Creatures.cpp). Zombie groans and death cries come in variants 1..10 and 1..5.
Mono playerGrunt(int variant);
Mono zombieGroan(int variant);
Mono zombieDeath(int variant);

// Blasts (Blasts.cpp).
Mono explosionSmall(int variant);
Mono explosionBig(int variant);
Mono headBurst();
Mono grenadeBlast();

// The grenade's handling (Grenade.cpp).
Mono grenadePin();
Mono grenadeThrow();
Mono grenadeBounce();

// Menus and rewards (Interface.cpp).
Mono buttonTap();
Mono disabledBuzz();
Mono itemPickup();
Mono achievementFanfare();
Mono multikillStinger();
Mono cleanStageChime();

} // namespace assetgen::audio::fx
