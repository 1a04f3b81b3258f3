#pragma once
// What the driver sees of the game in a frame, as a person would see it on the screen: which screen is up,
// the overlays, the player's gun, the HUD buttons and the zombies. Design units (y up), read from the game's
// public objects; filled without allocating.
#include "engine/core/Geometry.h"

#include <array>
#include <cstdint>

namespace host::autoplay {

// An axis-aligned box in design units; edges count as inside, as in the game's hit tests.
struct Box {
    float left = 0, bottom = 0, width = 0, height = 0;
    engine::Vec2 Centre() const { return {left + width / 2, bottom + height / 2}; }
    bool Contains(engine::Vec2 p) const {
        return width > 0 && height > 0 && p.x >= left && p.x <= left + width && p.y >= bottom &&
               p.y <= bottom + height;
    }
};

enum class Screen { Other, Menu, Game };

struct ZombieView {
    uintptr_t id = 0; // stays the same while the zombie is in play
    engine::Vec2 position;
    float bodyBottom = 0, bodyTop = 0; // the body zone, relative to position.y
    bool dead = false;
};

struct AutoplayView {
    static constexpr int kMaxZombies = 64;

    Screen screen = Screen::Other;
    float time = 0;            // the play layer's clock, seconds
    bool takesTouches = false; // the play layer is shown and no house ad covers it
    bool playing = false, gameOver = false;
    bool tutorial = false;
    float tutorialDelay = 0;
    bool pauseMenu = false;
    bool paused = false;

    float designWidth = 1024, designHeight = 768, wu = 1;
    float sizeScale = 1; // frame pixels per design unit

    engine::Vec2 player;
    bool playerDead = false, canFire = false, canReload = false, canThrow = false, grenadeQueued = false;
    int shells = 0, shellCapacity = 0, grenades = 0;

    Box playerBox;   // where a tap reloads
    Box pauseBox;    // never tapped
    Box grenadeIcon; // where a tap throws
    Box grenadeArea; // all that the game counts as the grenade button
    Box resumeBox;

    std::array<ZombieView, kMaxZombies> zombies;
    int zombieCount = 0;
};

// From GameManager::Singleton; Screen::Other while there is no game manager yet.
void ReadView(AutoplayView& view);

} // namespace host::autoplay
