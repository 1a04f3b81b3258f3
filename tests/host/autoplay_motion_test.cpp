// How the autoplay driver sees zombies move: speeds and pulls from their positions over the frames.
#include "host/common/autoplay/AutoplayMotion.h"

#include "AutoplayFixture.h"

#include <gtest/gtest.h>

namespace host::autoplay {
namespace {

using engine::Vec2;
using fixture::GameView;
using fixture::MakeZombie;

// At this step a zombie that moves 2 units a frame does 120 units a second, and 1.5 units a frame
// makes 90; the expected speeds below come from that.
constexpr float kFrame = 1.0f / 60;

// The tracker fed one view a frame; zombies are placed by the test.
struct Watch {
    // Holds what was seen in earlier frames, so one Watch must live through a whole run.
    AutoplayMotion motion;
    AutoplayView v = GameView();

    Watch() { v.time = 0; }
    // Replaces the whole entry, so a speed worked out in the last frame survives only in the
    // tracker. The count grows to cover the slot but never shrinks; a test that drops a zombie has
    // to lower it itself.
    ZombieView& Put(int slot, uintptr_t id, Vec2 at, EZombieMotion how = EZombieMotion::WALKING) {
        v.zombieCount = std::max(v.zombieCount, slot + 1);
        return v.zombies[size_t(slot)] = MakeZombie(v, id, at, how);
    }
    // Each call counts as one frame for the tracker, so set the time and place the zombies first.
    // The reference points into the view, and the next Put of that slot overwrites it.
    const ZombieView& Seen(int slot) {
        motion.Track(v);
        return v.zombies[size_t(slot)];
    }
};

TEST(AutoplayMotion, SeesSpeedAndPullFromWhereZombiesWere) {
    const float wu = GameView().wu;
    fixture::Throw flight;
    flight.start = Vec2(1800, 250);
    flight.distance = 1670;
    flight.arc = 300 * wu;
    flight.speed = 800 * wu;
    struct Case {
        const char* what;
        EZombieMotion how;
        // Position, its first derivative and its second, all as functions of the seconds since the
        // run began.
        std::function<Vec2(float)> at, speed, pull;
    };
    auto still = [](float) { return Vec2(); };
    const Case cases[] = {
        {"walking in", EZombieMotion::WALKING, [&](float t) { return Vec2(1000 - 120 * wu * t, 150); },
         [&](float) { return Vec2(-120 * wu, 0); }, still},
        {"walking back", EZombieMotion::WALKING_BACK, [&](float t) { return Vec2(600 + 90 * wu * t, 170); },
         [&](float) { return Vec2(90 * wu, 0); }, still},
        {"thrown on its arc", EZombieMotion::THROWN,
         [&](float t) { return flight.At(0.4f * flight.distance + flight.speed * t); },
         [&](float t) {
             // The run starts 40% of the way along, 668 of 1670 units, so the samples lie in
             // mid-flight.
             return flight.Seen(GameView(), 1, 0.4f * flight.distance + flight.speed * t).velocity;
         },
         [&](float t) {
             return flight.Seen(GameView(), 1, 0.4f * flight.distance + flight.speed * t).acceleration;
         }},
        {"falling", EZombieMotion::AIRBORNE,
         [&](float t) { return Vec2(800, 650 - 100 * wu * t - 1050 * wu * t * t); },
         [&](float t) { return Vec2(0, -100 * wu - 2100 * wu * t); },
         [&](float) { return Vec2(0, -2100 * wu); }},
        {"jumping out of a molehill", EZombieMotion::RISING,
         [&](float t) { return Vec2(700, 90 + 500 * wu * t - 400 * wu * t * t); },
         [&](float t) { return Vec2(0, 500 * wu - 800 * wu * t); },
         [&](float) { return Vec2(0, -800 * wu); }},
    };
    for (const Case& c : cases) {
        Watch w;
        ZombieView seen;
        // Twelve steps make 13 samples over 0.2 seconds.
        const int frames = 12;
        for (int f = 0; f <= frames; ++f) {
            const float t = float(f) * kFrame;
            w.v.time = 10 + t;
            w.Put(0, 1, c.at(t), c.how);
            seen = w.Seen(0);
        }
        // Expected at the last sample, so an average over the run would not pass. The falling
        // zombie ends at -100 - 2100 * 0.2 = -520 wu a second, while its mean over the run is only
        // -310.
        const Vec2 v = c.speed(float(frames) * kFrame), a = c.pull(float(frames) * kFrame);
        // The constant part keeps some tolerance where the expected value is zero, as with the
        // pull on a walker.
        const float slack = 0.02f * v.length() + 1;
        EXPECT_NEAR(seen.velocity.x, v.x, slack) << c.what;
        EXPECT_NEAR(seen.velocity.y, v.y, slack) << c.what;
        EXPECT_NEAR(seen.acceleration.x, a.x, 0.05f * a.length() + 2) << c.what;
        EXPECT_NEAR(seen.acceleration.y, a.y, 0.05f * a.length() + 2) << c.what;
    }
}

TEST(AutoplayMotion, StartsAfreshForAnotherZombieInTheSameSlotOrANewWayOfMoving) {
    Watch w;
    float t = 10;
    // Returns a copy of the entry, so a result stays valid after the next call. The id stays 7
    // throughout: only the jump or the new way of moving can tell the tracker to start again.
    auto frame = [&](Vec2 at, EZombieMotion how) {
        w.v.time = t;
        t += kFrame;
        w.Put(0, 7, at, how);
        return w.Seen(0);
    };
    for (int f = 0; f < 10; ++f)
        frame(Vec2(900 - 2.0f * float(f), 150), EZombieMotion::WALKING);
    // The loop ended at 882, so this is one more step of the same walk.
    EXPECT_NEAR(frame(Vec2(880, 150), EZombieMotion::WALKING).velocity.x, -120, 0.5f);

    // The pool hands the same object out again far away: nothing is known of its motion yet.
    EXPECT_EQ(frame(Vec2(1400, 160), EZombieMotion::WALKING).velocity, Vec2());
    // Two samples are already enough for a speed: 2 units back in one frame.
    EXPECT_NEAR(frame(Vec2(1398, 160), EZombieMotion::WALKING).velocity.x, -120, 0.5f);

    // It turns to walk back: the new way is seen on its own, not blended with the old one.
    EXPECT_EQ(frame(Vec2(1398.5f, 160), EZombieMotion::WALKING_BACK).velocity, Vec2());
    // From 1398.5 to 1400 is 1.5 units in a frame. The old walk to the left would pull a blended
    // speed well below 90.
    EXPECT_NEAR(frame(Vec2(1400, 160), EZombieMotion::WALKING_BACK).velocity.x, 90, 0.5f);
    EXPECT_NEAR(frame(Vec2(1401.5f, 160), EZombieMotion::WALKING_BACK).velocity.x, 90, 0.5f);
}

TEST(AutoplayMotion, APauseIsNotStandingStill) {
    Watch w;
    float t = 10, x = 900;
    // The clock runs on while paused, but the zombie stands still. Plain differences would give a
    // speed of 0 in the pause, and about -4 on the first frame after it: 2 units over 31 frames.
    auto frame = [&](bool paused, bool moves) {
        w.v.time = t;
        w.v.paused = paused;
        t += kFrame;
        if (moves) x -= 2;
        w.Put(0, 1, Vec2(x, 150));
        return w.Seen(0).velocity.x;
    };
    for (int f = 0; f < 12; ++f)
        frame(false, true);
    for (int f = 0; f < 30; ++f)
        EXPECT_NEAR(frame(true, false), -120, 0.5f) << "paused, frame " << f;
    for (int f = 0; f < 3; ++f)
        EXPECT_NEAR(frame(false, true), -120, 0.5f) << "going again, frame " << f;

    // Another game's clock starts again from zero: what was seen before is forgotten.
    t = 0;
    // The id, the way of moving and the step of 2 units are the same as before; only the clock has
    // gone back.
    EXPECT_EQ(frame(false, true), 0);
}

TEST(AutoplayMotion, EachZombieKeepsItsOwnTrailWhateverTheOrderOfTheList) {
    Watch w;
    for (int f = 0; f < 12; ++f) {
        w.v.time = 10 + float(f) * kFrame;
        const int first = f % 2; // the list order changes as zombies come and go
        // Tracked by slot instead of id, the two zombies would seem to leap hundreds of units
        // every frame.
        w.Put(first, 1, Vec2(900 - 2.0f * float(f), 150));
        w.Put(1 - first, 2, Vec2(500 + 1.5f * float(f), 170), EZombieMotion::WALKING_BACK);
        w.motion.Track(w.v);
    }
    const ZombieView& a = w.v.zombies[1]; // f = 11: id 1 in slot 1
    const ZombieView& b = w.v.zombies[0];
    ASSERT_EQ(a.id, 1u);
    EXPECT_NEAR(a.velocity.x, -120, 0.5f);
    EXPECT_NEAR(b.velocity.x, 90, 0.5f);

    // Off the game screen nothing is followed.
    w.v.screen = Screen::Menu;
    // One call on another screen has to be enough to drop the trails.
    w.motion.Track(w.v);
    w.v.screen = Screen::Game;
    w.v.time += kFrame;
    // Exactly one step on from 516.5, where id 2 was last seen: a trail that was kept would give
    // 90 here, not zero.
    w.Put(0, 2, Vec2(518, 170), EZombieMotion::WALKING_BACK);
    w.v.zombieCount = 1;
    EXPECT_EQ(w.Seen(0).velocity, Vec2());
}

} // namespace
} // namespace host::autoplay
