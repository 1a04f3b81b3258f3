/*
 * Chooses what the autoplayer should tap next, from a view of the game alone; pressing is the
 * driver's part. Decide is asked again frame after frame, so the choices that involve chance, the
 * aim height and the next random shot, are remembered between calls to keep the intent steady.
 * Tapped must be called after a tap is made, or the random shot would stay the same one. An empty
 * intent means wait.
 */
#include "host/desktop/autoplay/AutoplayPlan.h"

namespace host::autoplay {

using engine::Vec2;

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
    }
    return "none";
}

// The menus have nothing to tap yet, and a game started with --start-stage starts itself: outside a game
// the plan waits.
Intent AutoplayPlan::Decide(const AutoplayView& view) {
    if (view.screen != Screen::Game || !view.takesTouches) return {};
    return InGame(view);
}

void AutoplayPlan::Tapped(const Intent& intent, const AutoplayView& view) {
    // Plans the next shot from now, with a new time, point and number; the other taps follow from
    // the view and need no memory.
    if (intent.tap == Tap::FireAtRandom) ScheduleRandomShot(view, view.time);
}

Intent AutoplayPlan::InGame(const AutoplayView& view) {
    // The order of these checks matters: game over is looked at before `playing`, and the pause
    // menu before `paused`, since the later check would return without a tap.
    if (view.gameOver) return {Tap::LeaveGameOver, Neutral(view), 0, true};
    if (!view.playing) return {};
    if (view.tutorial) {
        if (view.tutorialDelay > 0) return {};
        return {Tap::DismissTutorial, Neutral(view), 0, true};
    }
    if (view.pauseMenu) {
        // A box without width gives no place to tap, so the plan waits for one.
        if (view.resumeBox.width <= 0) return {};
        return {Tap::Resume, view.resumeBox.Centre(), 0, true};
    }
    if (view.paused || view.playerDead) return {};
    return Fight(view);
}

Intent AutoplayPlan::Fight(const AutoplayView& view) {
    Vec2 aim;
    const ZombieView* target = NearestTarget(view, aim);
    // A crowd is worth a grenade before any shot or reload, but not while one is already queued.
    if (view.grenades > 0 && !view.grenadeQueued && view.grenadeIcon.width > 0 &&
        CloseZombies(view) >= kGrenadeCrowd)
        return {Tap::Grenade, view.grenadeIcon.Centre(), 0, view.canThrow};

    const bool targetClose = target && target->position.x - view.player.x <= kCloseWu * view.wu;
    // At most a third of the shells left, without a division that would round: with a capacity of
    // 7, 2 shells pass (6 <= 7) and 3 do not (9 > 7).
    const bool nearlyEmpty = view.shells * 3 <= view.shellCapacity;
    // An empty gun is reloaded even with a zombie close by; a nearly empty one only when no target
    // is close. A full one never is.
    if (view.shells < view.shellCapacity && view.playerBox.width > 0 &&
        (view.shells <= 0 || (nearlyEmpty && !targetClose)))
        return {Tap::Reload, view.playerBox.Centre(), 0, view.canReload};

    if (target) return {Tap::FireAtZombie, aim, target->id, view.canFire && view.shells > 0};
    for (int i = 0; i < view.zombieCount; ++i)
        if (!view.zombies[size_t(i)].dead) {
            randomShotPlanned = false; // zombies about but out of reach: wait for them
            return {};
        }
    return RandomShot(view);
}

// Finds the nearest living zombie ahead of the player whose middle can be shot at, and sets
// `point`; on null `point` is left as it was.
const ZombieView* AutoplayPlan::NearestTarget(const AutoplayView& view, Vec2& point) {
    const ZombieView* best = nullptr;
    float bestDistance = 0;
    for (int i = 0; i < view.zombieCount; ++i) {
        const ZombieView& z = view.zombies[size_t(i)];
        if (z.dead || z.position.x <= view.player.x) continue;
        const Vec2 middle(z.position.x, z.position.y + (z.bodyBottom + z.bodyTop) / 2);
        if (!FiresThere(view, middle)) continue;
        const Vec2 v = z.position - view.player;
        // The squared distance orders the zombies just as the distance would, without a root.
        const float d = v.dot(v);
        if (!best || d < bestDistance) {
            best = &z;
            bestDistance = d;
        }
    }
    if (!best) return nullptr;
    // The height is drawn once for each new target, so the aim does not jump between frames. For a
    // body from 10 to 90, a draw of 0.25 aims at 30 and 0.75 at 70.
    if (best->id != aimedAt) {
        aimedAt = best->id;
        aimHeight = random.Range(0.25f, 0.75f);
    }
    point = Vec2(best->position.x,
                 best->position.y + best->bodyBottom + aimHeight * (best->bodyTop - best->bodyBottom));
    // The drawn height may fall on a button or off the screen. The middle passed the same test in
    // the loop above, so it can stand in.
    if (!FiresThere(view, point))
        point = Vec2(best->position.x, best->position.y + (best->bodyBottom + best->bodyTop) / 2);
    return best;
}

int AutoplayPlan::CloseZombies(const AutoplayView& view) const {
    int n = 0;
    for (int i = 0; i < view.zombieCount; ++i) {
        const ZombieView& z = view.zombies[size_t(i)];
        const float ahead = z.position.x - view.player.x;
        // Zombies level with or behind the player do not count, nor do those still beyond the
        // right edge.
        if (!z.dead && ahead > 0 && ahead <= kCloseWu * view.wu && z.position.x <= view.designWidth) ++n;
    }
    return n;
}

Intent AutoplayPlan::RandomShot(const AutoplayView& view) {
    if (!randomShotPlanned) ScheduleRandomShot(view, view.time);
    // The plan is kept while waiting and until the shot is tapped, so the same point and number
    // come back each frame.
    if (view.time < randomShotTime) return {};
    return {Tap::FireAtRandom, randomShotPoint, randomShotNumber, view.canFire && view.shells > 0};
}

void AutoplayPlan::ScheduleRandomShot(const AutoplayView& view, float from) {
    randomShotPlanned = true;
    // Planned at 10 s, the shot falls between 10.6 and 11.8 s.
    randomShotTime = from + random.Range(0.6f, 1.8f);
    ++randomShotNumber;
    const float left = view.player.x + 200 * view.wu, right = view.designWidth - 60 * view.wu;
    for (int tries = 0; tries < 8; ++tries) {
        randomShotPoint = Vec2(random.Range(left, right), random.Range(0.2f, 0.8f) * view.designHeight);
        if (FiresThere(view, randomShotPoint)) return;
    }
    // After eight refused points the middle of the screen is taken; the driver still tests it
    // before pressing.
    randomShotPoint = Neutral(view);
}

// True where a tap would count as a shot: on the screen, edges included, and outside the pause,
// grenade and player areas.
bool AutoplayPlan::FiresThere(const AutoplayView& view, Vec2 p) const {
    return p.x >= 0 && p.x <= view.designWidth && p.y >= 0 && p.y <= view.designHeight &&
           !view.pauseBox.Contains(p) && !view.grenadeArea.Contains(p) && !view.playerBox.Contains(p);
}

Vec2 AutoplayPlan::Neutral(const AutoplayView& view) const {
    return Vec2(view.designWidth / 2, view.designHeight / 2);
}

} // namespace host::autoplay
