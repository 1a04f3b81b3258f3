#pragma once
// What a person would tap next, given what the screen shows. The plan only chooses; when the tap happens is
// the pace's business (AutoplayPace.h).
#include "host/common/autoplay/AutoplayLead.h"
#include "host/common/autoplay/AutoplayRandom.h"
#include "host/common/autoplay/AutoplayView.h"

namespace host::autoplay {

enum class Tap {
    None,
    DismissTutorial,
    Resume,
    Reload,
    FireAtZombie,
    FireAtRandom,
    Grenade,
    LeaveGameOver,
    Play,        // the main menu's PLAY
    Continue,    // YES to the continue question
    SelectStage, // an unlocked stage on the stage select
};
inline constexpr int kTapKinds = 11;
const char* TapName(Tap tap);

struct Intent {
    Tap tap = Tap::None;
    engine::Vec2 point; // design units
    uintptr_t target =
        0;              // what the tap is about (a zombie, a chosen random point): a new one needs a reaction
    bool ready = false; // false: wanted, but the player is busy; the person waits with the finger ready
};

class AutoplayPlan {
public:
    // "Close" is this far right of the player; this many close zombies are worth a grenade.
    static constexpr float kCloseWu = 450;
    static constexpr int kGrenadeCrowd = 3;
    // A thrown zombie due this soon comes before any walker.
    static constexpr float kUrgentSeconds = 2;
    // Another target is taken over the current one only when it arrives this much sooner.
    static constexpr float kSwitchSeconds = 1;

    explicit AutoplayPlan(AutoplayRandom& random) : random(random) {}

    Intent Decide(const AutoplayView& view);
    // The tap for `intent` went down.
    void Tapped(const Intent& intent, const AutoplayView& view);

private:
    // PLAY, YES to continue, an unlocked stage: never QUIT, the options or the music list.
    Intent InMenu(const AutoplayView& view);
    Intent SelectStage(const MenuView& menu);
    Intent InGame(const AutoplayView& view);
    Intent Fight(const AutoplayView& view);
    struct Candidate {
        const ZombieView* zombie = nullptr;
        Shot shot;
        float reachTime = 0;
        bool urgent = false;
    };
    // The most dangerous zombie a shot can reach, led so that the shot meets it, or null.
    const ZombieView* ChooseTarget(const AutoplayView& view, Shot& shot);
    bool Consider(const AutoplayView& view, const ZombieView& z, Candidate& c) const;
    static bool MoreDangerous(const Candidate& a, const Candidate& b);
    // A person keeps to the zombie in the sights unless another is clearly worse.
    static bool Switches(const Candidate& best, const Candidate& current);
    int CloseZombies(const AutoplayView& view) const;
    Intent RandomShot(const AutoplayView& view);
    void ScheduleRandomShot(const AutoplayView& view, float from);
    bool Clear(const AutoplayView& view, const Shot& shot) const;
    // A fire tap must land on the field, not on the HUD or the player.
    bool FiresThere(const AutoplayView& view, engine::Vec2 point) const;
    // A place to tap that does nothing but dismiss or leave: the middle of the field.
    engine::Vec2 Neutral(const AutoplayView& view) const;

    AutoplayRandom& random;
    // The stage chosen on this visit to the stage select (1-3), 0 before the choice.
    int chosenStage = 0;
    // Where on its hit zone the current target is aimed at (0 bottom, 1 top), drawn once per target.
    uintptr_t aimedAt = 0;
    float aimHeight = 0.5f;
    // The next shot at nothing while no zombie is about.
    bool randomShotPlanned = false;
    float randomShotTime = 0;
    engine::Vec2 randomShotPoint;
    uintptr_t randomShotNumber = 0;
};

} // namespace host::autoplay
