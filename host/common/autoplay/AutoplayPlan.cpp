/*
 * Turns one AutoplayView into a single Intent. Decide branches on the screen into InMenu or
 * InGame, and a running game ends up in Fight, which ranks a grenade first, then a reload, an
 * aimed shot and, on an empty field, a shot at nothing. The chosen stage, the zombie aimed at with
 * its aim height, and the planned random shot are kept between calls, so the same target comes
 * back frame after frame and the reaction delay in AutoplayPace can run out. Tapped has to be
 * called once a tap went down, since it retires the used stage or random shot.
 */
#include "host/common/autoplay/AutoplayPlan.h"

#include <algorithm>
#include <array>

namespace host::autoplay {

using engine::Vec2;

namespace {

// Where a grenade's blast reaches: the thrown and those still dropping in are above it.
bool OnGround(const ZombieView& z) {
    // Walking, landing and rising zombies pass.
    return z.motion != EZombieMotion::DEAD && z.motion != EZombieMotion::WAITING &&
           z.motion != EZombieMotion::THROWN && z.motion != EZombieMotion::AIRBORNE;
}

} // namespace

const char* TapName(Tap tap) {
    switch (tap) {
    case Tap::None:
        return "none";
    case Tap::DismissTutorial:
        return "dismissTutorial";
    case Tap::Resume:
        return "resume";
    case Tap::Reload:
        return "reload";
    case Tap::FireAtZombie:
        return "fireAtZombie";
    case Tap::FireAtRandom:
        return "fireAtRandom";
    case Tap::Grenade:
        return "grenade";
    case Tap::LeaveGameOver:
        return "leaveGameOver";
    case Tap::Play:
        return "play";
    case Tap::Continue:
        return "continue";
    case Tap::SelectStage:
        return "selectStage";
    }
    return "none";
}

// While loading, and in a game behind a house ad, the plan waits.
Intent AutoplayPlan::Decide(const AutoplayView& view) {
    if (view.screen == Screen::Menu) return InMenu(view);
    if (view.screen != Screen::Game || !view.takesTouches) return {};
    return InGame(view);
}

void AutoplayPlan::Tapped(const Intent& intent, const AutoplayView& view) {
    // The new plan gets a new shot number, which the pace sees as a new target and answers with a
    // fresh reaction.
    if (intent.tap == Tap::FireAtRandom) ScheduleRandomShot(view, view.time);
    if (intent.tap == Tap::SelectStage) chosenStage = 0; // the next visit chooses afresh
}

Intent AutoplayPlan::InMenu(const AutoplayView& view) {
    const MenuView& menu = view.menu;
    if (menu.layer == MenuView::kSelectStage) return SelectStage(menu);
    if (menu.layer != MenuView::kMainMenu) return {};
    // A box without width means the button is not on the screen, so there is nothing to tap.
    if (menu.panel == MenuView::kMainPanel && menu.playBox.width > 0)
        return {Tap::Play, menu.playBox.Centre(), 0, true};
    if (menu.panel == MenuView::kContinuePanel && menu.yesBox.width > 0)
        return {Tap::Continue, menu.yesBox.Centre(), 0, true};
    return {};
}

// Any unlocked stage, drawn once per visit so the reaction to it runs its course.
Intent AutoplayPlan::SelectStage(const MenuView& menu) {
    if (menu.musicsShown) return {};
    std::array<int, MenuView::kStages> open = {};
    int count = 0;
    for (int stage = 1; stage <= MenuView::kStages; ++stage)
        if (menu.stageUnlocked[size_t(stage - 1)] && menu.stageBoxes[size_t(stage - 1)].width > 0)
            open[size_t(count++)] = stage;
    if (count == 0) return {};
    // An earlier choice stands while its stage is unlocked and has a box; otherwise a new one is
    // drawn from the open stages.
    const bool stillOpen = chosenStage > 0 && menu.stageUnlocked[size_t(chosenStage - 1)] &&
                           menu.stageBoxes[size_t(chosenStage - 1)].width > 0;
    // With three open stages a draw of 0.5 gives 1.5, cut to index 1. The min keeps the index on
    // the last entry should the float product reach count.
    if (!stillOpen) chosenStage = open[std::min(size_t(random.Unit() * float(count)), size_t(count - 1))];
    // The stage number doubles as the target, so a changed choice restarts the reaction.
    return {Tap::SelectStage, menu.stageBoxes[size_t(chosenStage - 1)].Centre(), uintptr_t(chosenStage),
            true};
}

Intent AutoplayPlan::InGame(const AutoplayView& view) {
    // Has to come before the playing test: the play state is a single value, so playing is false
    // at game over and the next line would return nothing.
    if (view.gameOver) return {Tap::LeaveGameOver, Neutral(view), 0, true};
    if (!view.playing) return {};
    if (view.tutorial) {
        if (view.tutorialDelay > 0) return {};
        return {Tap::DismissTutorial, Neutral(view), 0, true};
    }
    if (view.pauseMenu) {
        if (view.resumeBox.width <= 0) return {};
        return {Tap::Resume, view.resumeBox.Centre(), 0, true};
    }
    if (view.paused || view.playerDead) return {};
    return Fight(view);
}

// The target is chosen first because the reload decision depends on how close it is. Grenade and
// reload return even when the player is busy, with ready false, so the plan holds to them rather
// than falling through to a shot.
Intent AutoplayPlan::Fight(const AutoplayView& view) {
    Shot shot;
    const ZombieView* target = ChooseTarget(view, shot);
    if (view.grenades > 0 && !view.grenadeQueued && view.grenadeIcon.width > 0 &&
        CloseZombies(view) >= kGrenadeCrowd)
        return {Tap::Grenade, view.grenadeIcon.Centre(), 0, view.canThrow};

    const bool targetClose = target && target->position.x - view.player.x <= kCloseWu * view.wu;
    // Multiplied out to avoid integer division. With a capacity of 8, two shells count as nearly
    // empty (6 <= 8) and three do not (9 > 8).
    const bool nearlyEmpty = view.shells * 3 <= view.shellCapacity;
    // An empty gun is reloaded whatever is near; a nearly empty one waits while the target is
    // close.
    if (view.shells < view.shellCapacity && view.playerBox.width > 0 &&
        (view.shells <= 0 || (nearlyEmpty && !targetClose)))
        return {Tap::Reload, view.playerBox.Centre(), 0, view.canReload};

    if (target) return {Tap::FireAtZombie, shot.tap, target->id, view.canFire && view.shells > 0};
    for (int i = 0; i < view.zombieCount; ++i)
        if (!view.zombies[size_t(i)].IsDead()) {
            // Dropping the plan means the next empty field starts with a fresh wait, not with a
            // shot that has long been due.
            randomShotPlanned = false; // zombies about but out of reach: wait for them
            return {};
        }
    return RandomShot(view);
}

// One pass finds both the worst zombie and the one already aimed at. If the latter can no longer
// be hit, current stays empty and the best takes over at once.
const ZombieView* AutoplayPlan::ChooseTarget(const AutoplayView& view, Shot& shot) {
    Candidate best, current;
    for (int i = 0; i < view.zombieCount; ++i) {
        Candidate c;
        if (!Consider(view, view.zombies[size_t(i)], c)) continue;
        if (c.zombie->id == aimedAt) current = c;
        if (!best.zombie || MoreDangerous(c, best)) best = c;
    }
    if (!best.zombie) return nullptr;
    if (current.zombie && !Switches(best, current)) {
        shot = current.shot;
        return current.zombie;
    }
    aimedAt = best.zombie->id;
    // The best is a new target here, and Consider judged it at height 0.5, so the lead is worked
    // out again for the height just drawn.
    aimHeight = random.Range(0.25f, 0.75f);
    // Where a new target was first judged, its middle, stays the fallback.
    if (!AutoplayLead::Lead(view, *best.zombie, aimHeight, shot) || !Clear(view, shot)) shot = best.shot;
    return best.zombie;
}

// A zombie is judged at the height it is aimed at, or at its middle until it is the target.
bool AutoplayPlan::Consider(const AutoplayView& view, const ZombieView& z, Candidate& c) const {
    const float height = z.id == aimedAt ? aimHeight : 0.5f;
    if (!AutoplayLead::Lead(view, z, height, c.shot) || !Clear(view, c.shot)) return false;
    c.zombie = &z;
    c.reachTime = AutoplayLead::ReachTime(view, z);
    // A thrown zombie further off than kUrgentSeconds competes on its reach time like the others.
    c.urgent = z.motion == EZombieMotion::THROWN && c.reachTime < kUrgentSeconds;
    return true;
}

bool AutoplayPlan::MoreDangerous(const Candidate& a, const Candidate& b) {
    // Urgency outranks time: a thrown zombie due in 1.9 s comes before a walker due in 0.5 s.
    if (a.urgent != b.urgent) return a.urgent;
    return a.reachTime < b.reachTime;
}

bool AutoplayPlan::Switches(const Candidate& best, const Candidate& current) {
    if (best.urgent != current.urgent) return best.urgent;
    // The margin stops the aim flitting between two similar zombies. With the current one due in 5
    // s, another due in 4.2 s is ignored and one due in 3.9 s is taken.
    return best.reachTime + kSwitchSeconds < current.reachTime;
}

int AutoplayPlan::CloseZombies(const AutoplayView& view) const {
    int n = 0;
    for (int i = 0; i < view.zombieCount; ++i) {
        const ZombieView& z = view.zombies[size_t(i)];
        const float ahead = z.position.x - view.player.x;
        // Zombies level with or behind the player, or still beyond the right edge, do not count
        // towards the crowd.
        if (OnGround(z) && ahead > 0 && ahead <= kCloseWu * view.wu && z.position.x <= view.designWidth) ++n;
    }
    return n;
}

Intent AutoplayPlan::RandomShot(const AutoplayView& view) {
    // Planned once and then left alone, so time and point hold still until the shot is tapped or a
    // living zombie shows up.
    if (!randomShotPlanned) ScheduleRandomShot(view, view.time);
    if (view.time < randomShotTime) return {};
    return {Tap::FireAtRandom, randomShotPoint, randomShotNumber, view.canFire && view.shells > 0};
}

void AutoplayPlan::ScheduleRandomShot(const AutoplayView& view, float from) {
    randomShotPlanned = true;
    randomShotTime = from + random.Range(0.6f, 1.8f);
    // Counted up before use, so the first shot has number 1 and no two plans in a row share a
    // target.
    ++randomShotNumber;
    const float left = view.player.x + 200 * view.wu, right = view.designWidth - 60 * view.wu;
    // The tries are bounded because HUD boxes may cover much of the area; after eight misses the
    // middle of the field serves.
    for (int tries = 0; tries < 8; ++tries) {
        randomShotPoint = Vec2(random.Range(left, right), random.Range(0.2f, 0.8f) * view.designHeight);
        if (FiresThere(view, randomShotPoint)) return;
    }
    randomShotPoint = Neutral(view);
}

// Nobody aims at what a HUD button hides, nor taps one.
bool AutoplayPlan::Clear(const AutoplayView& view, const Shot& shot) const {
    return FiresThere(view, shot.tap) && FiresThere(view, shot.target);
}

bool AutoplayPlan::FiresThere(const AutoplayView& view, Vec2 p) const {
    return p.x >= 0 && p.x <= view.designWidth && p.y >= 0 && p.y <= view.designHeight &&
           !view.pauseBox.Contains(p) && !view.grenadeArea.Contains(p) && !view.playerBox.Contains(p);
}

Vec2 AutoplayPlan::Neutral(const AutoplayView& view) const {
    return Vec2(view.designWidth / 2, view.designHeight / 2);
}

} // namespace host::autoplay
