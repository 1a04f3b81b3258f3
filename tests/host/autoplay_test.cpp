// The autoplay driver's choices from what the screen shows, its pace, and where a design point lands in a
// letterboxed window.
#include "host/common/autoplay/AutoplayPace.h"
#include "host/common/autoplay/AutoplayPlan.h"
#include "host/common/autoplay/WindowPoint.h"

#include "AutoplayFixture.h"

#include <gtest/gtest.h>

namespace host::autoplay {
namespace {

using engine::Vec2;

using fixture::GameView;

// The distance is in world units to the right of the player, negative for behind, while the height
// is taken as it is in view units.
void AddZombie(AutoplayView& v, uintptr_t id, float xWu, float y, bool dead = false) {
    fixture::Add(v, fixture::MakeZombie(v, id, Vec2(v.player.x + xWu * v.wu, y),
                                        dead ? EZombieMotion::DEAD : EZombieMotion::WALKING));
}

struct Planner {
    // Must stay above the plan, which is built from it: members are initialised in the order they
    // are declared. The fixed seed makes each run repeat.
    AutoplayRandom random{7};
    AutoplayPlan plan{random};
};

// The places where a tap means something other than a shot: pause, grenade and, on the player,
// reload.
bool OnHud(const AutoplayView& v, Vec2 p) {
    return v.pauseBox.Contains(p) || v.grenadeArea.Contains(p) || v.playerBox.Contains(p);
}

TEST(AutoplayPlan, WaitsOutsideARunningGame) {
    struct Case {
        const char* what;
        void (*change)(AutoplayView&);
    };
    const Case cases[] = {
        {"menu scene", [](AutoplayView& v) { v.screen = Screen::Menu; }},
        {"loading", [](AutoplayView& v) { v.screen = Screen::Other; }},
        {"house ad or hidden layer", [](AutoplayView& v) { v.takesTouches = false; }},
        {"no play state", [](AutoplayView& v) { v.playing = false; }},
        {"tutorial still locked",
         [](AutoplayView& v) { v.tutorial = v.paused = true, v.tutorialDelay = 0.5f; }},
        {"paused without a menu", [](AutoplayView& v) { v.paused = true; }},
        {"player dead", [](AutoplayView& v) { v.playerDead = true; }},
    };
    for (const Case& c : cases) {
        Planner p;
        AutoplayView v = GameView();
        // A target within reach, so that an empty field cannot be the reason for not tapping. The
        // change comes after it and has the last word on the view.
        AddZombie(v, 1, 300, 150);
        c.change(v);
        EXPECT_EQ(p.plan.Decide(v).tap, Tap::None) << c.what;
    }
}

TEST(AutoplayPlan, OverlaysAreTappedAwayWhereTheyListen) {
    Planner p;
    AutoplayView v = GameView();
    v.tutorial = v.paused = true;
    // The lock has run out; with half a second left the table above expects no tap at all.
    v.tutorialDelay = 0;
    Intent i = p.plan.Decide(v);
    EXPECT_EQ(i.tap, Tap::DismissTutorial);
    EXPECT_FALSE(OnHud(v, i.point));

    v = GameView();
    // Both flags are needed: paused without the menu is one of the waiting cases.
    v.pauseMenu = v.paused = true;
    i = p.plan.Decide(v);
    EXPECT_EQ(i.tap, Tap::Resume);
    EXPECT_EQ(i.point, v.resumeBox.Centre());

    v = GameView();
    // Not playing would mean waiting, but the game over screen takes a tap all the same.
    v.playing = false;
    v.gameOver = true;
    i = p.plan.Decide(v);
    EXPECT_EQ(i.tap, Tap::LeaveGameOver);
    EXPECT_FALSE(v.pauseBox.Contains(i.point));
}

TEST(AutoplayPlan, ReloadsAnEmptyGunAndANearlyEmptyOneWhenNothingIsClose) {
    struct Case {
        int shells;
        float zombieWu; // 0: none
        Tap expected;
    };
    // An empty gun is reloaded even with a zombie at 100. With one shell left it depends on the
    // distance: at 300 the shell is fired, at 900 or with no zombie there is time to reload. Two
    // shells are enough to go on firing.
    const Case cases[] = {
        {0, 100, Tap::Reload},       {0, 0, Tap::Reload},         {1, 900, Tap::Reload},
        {1, 0, Tap::Reload},         {1, 300, Tap::FireAtZombie}, {2, 900, Tap::FireAtZombie},
        {3, 900, Tap::FireAtZombie},
    };
    for (const Case& c : cases) {
        Planner p;
        AutoplayView v = GameView();
        v.shells = c.shells;
        if (c.zombieWu > 0) AddZombie(v, 1, c.zombieWu, 150);
        const Intent i = p.plan.Decide(v);
        EXPECT_EQ(i.tap, c.expected) << c.shells << " shells, zombie at " << c.zombieWu;
        // The reload tap goes on the player, not on a button of its own.
        if (i.tap == Tap::Reload) {
            EXPECT_TRUE(v.playerBox.Contains(i.point));
        }
    }
    Planner p;
    AutoplayView v = GameView();
    v.shells = 0;
    v.canReload = false; // the last shot is still being pumped
    const Intent busy = p.plan.Decide(v);
    // The intent still says what is wanted; ready tells whether the game would take it now.
    EXPECT_EQ(busy.tap, Tap::Reload);
    EXPECT_FALSE(busy.ready);
}

TEST(AutoplayPlan, AimsAtTheNearestLivingZombiesBodyZone) {
    Planner p;
    AutoplayView v = GameView();
    // The order of adding matters: id 5 is added fifth and is read back as index 4 below. The dead
    // one at 200 and the one behind at -60 are both nearer than it, so distance alone would choose
    // wrongly.
    AddZombie(v, 1, 700, 150);
    AddZombie(v, 2, 200, 150, true); // dead
    AddZombie(v, 3, 1100, 150);      // beyond the right edge
    AddZombie(v, 4, -60, 150);       // behind the player
    AddZombie(v, 5, 400, 160);       // the one
    AddZombie(v, 6, 900, 150);
    // The same view is asked again and again: the choice must not wander between equal frames.
    for (int frame = 0; frame < 3; ++frame) {
        const Intent i = p.plan.Decide(v);
        ASSERT_EQ(i.tap, Tap::FireAtZombie);
        EXPECT_EQ(i.target, 5u);
        EXPECT_TRUE(i.ready);
        const ZombieView& z = v.zombies[4];
        EXPECT_EQ(i.point.x, z.position.x);
        // Standing still: the shot passes through the body zone at its x.
        const fixture::Pellet pellet = fixture::MiddlePellet(v, i.point);
        // The flight time to the zombie's x is the distance over the pellet's horizontal speed;
        // the height at that moment must lie between the body's lower and upper edge, both
        // measured from the zombie's position.
        const float y = pellet.At((z.position.x - pellet.start.x) / pellet.velocity.x).y;
        EXPECT_GE(y, z.position.y + z.bodyBottom);
        EXPECT_LE(y, z.position.y + z.bodyTop);
    }
    v.canFire = false; // still pumping the last shot
    EXPECT_FALSE(p.plan.Decide(v).ready);
}

TEST(AutoplayPlan, NeverAimsThroughTheHud) {
    Planner p;
    AutoplayView v = GameView();
    // Its body right behind the pause button: the next one is taken instead.
    fixture::Add(v, fixture::MakeZombie(v, 1, Vec2(1315, 660)));
    AddZombie(v, 2, 800, 150);
    Intent i = p.plan.Decide(v);
    EXPECT_EQ(i.tap, Tap::FireAtZombie);
    EXPECT_EQ(i.target, 2u);

    // Drops id 2 and leaves only the zombie behind the button.
    v.zombieCount = 1;
    EXPECT_EQ(p.plan.Decide(v).tap, Tap::None) << "out of reach: wait, no shots at nothing";
}

TEST(AutoplayPlan, ThrowsAGrenadeIntoACrowd) {
    struct Case {
        int grenades, close;
        bool queued;
        Tap expected;
    };
    // Three close zombies are a crowd, two are not. Without a grenade, or with one already queued,
    // the gun is used however many there are.
    const Case cases[] = {
        {1, 3, false, Tap::Grenade},      {2, 5, false, Tap::Grenade},     {1, 2, false, Tap::FireAtZombie},
        {0, 5, false, Tap::FireAtZombie}, {1, 4, true, Tap::FireAtZombie},
    };
    for (const Case& c : cases) {
        Planner p;
        AutoplayView v = GameView();
        v.grenades = c.grenades;
        v.grenadeQueued = c.queued;
        // They stand 60 world units apart from 150 on, so five of them reach 390.
        for (int k = 0; k < c.close; ++k)
            AddZombie(v, uintptr_t(k + 1), 150 + 60 * float(k), 150);
        // In the case with two close ones this makes three living zombies on the field, and still
        // no grenade may fly.
        AddZombie(v, 99, 800, 150); // far: never counts
        const Intent i = p.plan.Decide(v);
        EXPECT_EQ(i.tap, c.expected) << c.grenades << " grenades, " << c.close << " close";
        if (i.tap == Tap::Grenade) {
            EXPECT_EQ(i.point, v.grenadeIcon.Centre());
        }
    }
}

TEST(AutoplayPlan, ShootsAtNothingNowAndThenOnAnEmptyField) {
    // The wait and the point are random, so the limits are tried over twenty repeatable seeds.
    for (long seed = 1; seed <= 20; ++seed) {
        AutoplayRandom random(seed);
        AutoplayPlan plan(random);
        AutoplayView v = GameView();
        EXPECT_EQ(plan.Decide(v).tap, Tap::None) << "not at once";
        float shotAt = -1;
        Intent i;
        // Steps through up to three seconds of frames and stops at the first tap, keeping its
        // intent for the checks below.
        for (float t = 10; t < 13 && shotAt < 0; t += 1.0f / 60) {
            v.time = t;
            i = plan.Decide(v);
            if (i.tap != Tap::None) shotAt = t;
        }
        // Stops here if no tap came, before the time of -1 is compared.
        ASSERT_EQ(i.tap, Tap::FireAtRandom) << seed;
        EXPECT_GE(shotAt, 10.6f);
        // The small excess over 11.8 leaves room for rounding in the summed frame times.
        EXPECT_LE(shotAt, 11.81f);
        EXPECT_GT(i.point.x, v.player.x);
        EXPECT_LE(i.point.x, v.designWidth);
        EXPECT_GE(i.point.y, 0);
        EXPECT_LE(i.point.y, v.designHeight);
        EXPECT_FALSE(OnHud(v, i.point)) << seed;

        // The plan does not learn of a tap from Decide; it has to be told, and then waits anew.
        // The view's time has not moved, so asking again must give nothing.
        plan.Tapped(i, v);
        const Intent next = plan.Decide(v);
        EXPECT_EQ(next.tap, Tap::None) << "the next one comes later";
    }
}

TEST(AutoplayPace, ReactsToSomethingNewThenKeepsAGapBetweenTaps) {
    AutoplayRandom random(3);
    AutoplayPace pace(random);
    Intent fire{Tap::FireAtZombie, Vec2(500, 200), 1, true};
    // Asks once a frame for two seconds and gives the first time the pace agrees. The -1 for never
    // fails the lower limits below. It does not report the tap, so the caller does.
    auto firstTap = [&](Intent intent, float from) {
        for (float t = from; t < from + 2; t += 1.0f / 60)
            if (pace.Ready(intent, t)) return t;
        return -1.0f;
    };
    const float first = firstTap(fire, 0);
    EXPECT_GE(first, AutoplayPace::kReactionMin);
    // Asking happens only on whole frames, so the answer may come up to 1/60 of a second late;
    // 0.02 covers that.
    EXPECT_LE(first, AutoplayPace::kReactionMax + 0.02f);
    pace.Tapped(first);

    const float second = firstTap(fire, first);
    EXPECT_GE(second - first, AutoplayPace::kGapMin) << "the same target: only the gap";
    EXPECT_LE(second - first, AutoplayPace::kGapMax + 0.02f);
    pace.Tapped(second);

    // A new target takes a reaction even when the gap is over; waiting for the player does not restart it.
    fire.target = 2;
    // The target is seen now but cannot be shot yet. The reaction time runs from this moment, not
    // from when ready turns true.
    fire.ready = false;
    const float seen = second + 1;
    EXPECT_FALSE(pace.Ready(fire, seen));
    fire.ready = true;
    const float third = firstTap(fire, seen);
    EXPECT_GE(third - seen, AutoplayPace::kReactionMin - 0.02f);
    EXPECT_LE(third - seen, AutoplayPace::kReactionMax);

    // Nothing wanted for a moment: the same tap afterwards is new again.
    EXPECT_FALSE(pace.Ready(Intent{}, third + 1));
    EXPECT_FALSE(pace.Ready(fire, third + 1));
}

TEST(AutoplayWindowPoint, DesignPointsLandThroughTheLetterbox) {
    const engine::Size frame(1280, 720);
    // Frame pixels for a design unit: 768 units of height fill 720 pixels, which makes 0.9375.
    const float s = 720.0f / 768;
    struct Case {
        int width, height;
    };
    // The frame's own shape, a square with bars above and below, a wide window with bars at the
    // sides, and the same shape at half the size.
    for (const Case c : {Case{1280, 720}, Case{1000, 1000}, Case{2000, 720}, Case{640, 360}}) {
        const engine::Letterbox box = engine::Letterbox::fit(frame, c.width, c.height);
        for (const Vec2 design : {Vec2(0, 0), Vec2(682, 384), Vec2(1300, 700), Vec2(130, 200)}) {
            const Vec2 at = DesignToWindow(design, s, box);
            // A tap must land on the picture itself, never on a bar.
            EXPECT_GE(at.x, box.offsetX);
            EXPECT_LE(at.x, box.offsetX + box.width);
            EXPECT_GE(at.y, box.offsetY);
            EXPECT_LE(at.y, box.offsetY + box.height);
            // What the router hands the game, back in design units: within a window pixel.
            const Vec2 back = box.toFrame(at.x, at.y) * (1 / s);
            // One window pixel in design units. In the 640 x 360 window the scale is a half, so it
            // is 1 / (0.5 * 0.9375), about 2.1 units.
            const float pixel = 1 / (box.scale * s);
            EXPECT_NEAR(back.x, design.x, pixel) << c.width << "x" << c.height;
            EXPECT_NEAR(back.y, design.y, pixel) << c.width << "x" << c.height;
        }
    }
    // Bars above and below: the middle of the field is the middle of the window.
    const Vec2 middle =
        DesignToWindow(Vec2(768.0f * 16 / 9 / 2, 384), s, engine::Letterbox::fit(frame, 1000, 1000));
    // The picture is 1000 wide and 562.5 high here, with about 219 pixels of bar on either side of
    // it; leaving out the offset would put the point near 281.
    EXPECT_NEAR(middle.x, 500, 1);
    EXPECT_NEAR(middle.y, 500, 1);
}

} // namespace
} // namespace host::autoplay
