#pragma once
// What the driver sees of the game in a frame, as a person would see it on the screen: which screen is up,
// the overlays, the player's gun, the HUD buttons and the zombies (how each moves and what of it can be
// hit). Design units (y up), read from the game's public objects; filled without allocating. How fast the
// zombies go is seen over frames and filled in by AutoplayMotion.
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

// How a zombie moves, as it shows on the screen: it decides where a shot at it must go.
enum class EZombieMotion {
    WAITING,      // swinging in at the top before a fall or a jump: nothing to hit yet
    WALKING,      // towards the player, also while it reels from a hit
    WALKING_BACK, // away from the player, for a while
    AIRBORNE,     // falling or jumping in, not yet down
    LANDING,      // down from a fall or a jump, drawn high while it lands
    THROWN,       // flying at the player on an arc
    RISING,       // coming out of a molehill
    DEAD,
};

struct ZombieView {
    uintptr_t id = 0; // stays the same while the zombie is in play
    EZombieMotion motion = EZombieMotion::WALKING;
    engine::Vec2 position;
    // Per second and per second squared, from where it was in the last frames (AutoplayMotion.h).
    engine::Vec2 velocity, acceleration;
    // What the pellets are tested against: a column hitHeight tall whose middle is hitRise above
    // position.y (raised on the first landing frames), or for a thrown zombie a circle of hitRadius
    // around its position. Nothing to hit while the column has no height.
    float hitHeight = 0, hitRise = 0, hitRadius = 0;
    float bodyBottom = 0, bodyTop = 0; // the body zone, relative to position.y
    float groundY = 0;                 // where it stands once it is down
    float touchdownY = 0;              // in the air: the height at which it comes down onto groundY

    bool IsDead() const { return motion == EZombieMotion::DEAD; }
};

// The gun's geometry relative to the player's position: it turns about its pivots as it aims.
struct GunView {
    engine::Vec2 bodyPivot, bodyOffset, handsPivot, muzzleOffset;
};

// The menu scene as it shows: which menu is up and what of it a person would tap.
struct MenuView {
    static constexpr int kStages = 3;
    // The game's menu and panel ids that the driver acts on.
    static constexpr int kMainMenu = 0, kSelectStage = 1;
    static constexpr int kMainPanel = 0, kContinuePanel = 3;

    int layer = -1; // MENU_LAYER_MAIN, MENU_LAYER_SELECT_STAGE; -1 while no menu is shown
    int panel = 0;  // the main menu's open panel (EMainMenuPanel)
    bool musicsShown = false;
    Box playBox, yesBox;
    std::array<Box, kStages> stageBoxes;
    std::array<bool, kStages> stageUnlocked = {};
};

struct AutoplayView {
    static constexpr int kMaxZombies = 64;

    Screen screen = Screen::Other;
    float time = 0; // the play layer's clock, seconds
    MenuView menu;
    bool takesTouches = false; // the play layer is shown and no house ad covers it
    bool playing = false, gameOver = false;
    bool tutorial = false;
    float tutorialDelay = 0;
    bool pauseMenu = false;
    bool paused = false;

    float designWidth = 1024, designHeight = 768, wu = 1;
    float sizeScale = 1; // frame pixels per design unit

    engine::Vec2 player;
    GunView gun;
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

// From GameManager::InstanceOrNull(); Screen::Other while there is no game manager yet.
void ReadView(AutoplayView& view);

} // namespace host::autoplay
