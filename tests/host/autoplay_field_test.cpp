// The autoplay driver's seeing, choosing and pace together over a few seconds of a field that moves by the
// game's rules: walkers coming in, then a zombie thrown at the player. It sees only positions.
#include "host/common/autoplay/AutoplayMotion.h"
#include "host/common/autoplay/AutoplayPace.h"
#include "host/common/autoplay/AutoplayPlan.h"

#include "AutoplayFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace host::autoplay {
namespace {

using engine::Vec2;
using fixture::GameView;
using fixture::MakeZombie;

constexpr float kFrame = 1.0f / 60;
constexpr float kFireAnimation = 0.3f; // five frames of 0.06 s before the gun can fire again
constexpr uintptr_t kThrown = 9;

struct TapAt {
    float time;
    Intent intent;
    AutoplayView view;
};

struct Field {
    AutoplayView base = GameView();
    fixture::Throw flight;
    float throwAt = 1.5f;
    float shownAt = -1; // when the thrown zombie first shows on the screen

    Field() {
        flight.start = Vec2(base.designWidth + 500 * base.wu, base.player.y + 50);
        flight.distance = flight.start.x - base.player.x;
        flight.arc = 250 * base.wu;
        flight.speed = 750 * base.wu;
    }
    Vec2 Thrown(float t) const { return flight.At(flight.speed * (t - throwAt)); }
    // The screen at `t`: positions only, as the game's objects hold them.
    AutoplayView At(float t, bool canFire) {
        AutoplayView v = base;
        v.time = 20 + t;
        v.canFire = canFire;
        v.shells = v.shellCapacity = 10;
        fixture::Add(v, MakeZombie(v, 1, Vec2(v.player.x + (700 - 90 * t) * v.wu, 150)));
        fixture::Add(v, MakeZombie(v, 2, Vec2(v.player.x + (900 - 60 * t) * v.wu, 175)));
        if (t >= throwAt) {
            const Vec2 p = Thrown(t);
            fixture::Add(v, MakeZombie(v, kThrown, p, EZombieMotion::THROWN));
            if (shownAt < 0 && p.x < v.designWidth) shownAt = t;
        }
        return v;
    }
};

std::vector<TapAt> Play(Field& field, float seconds, long seed) {
    AutoplayRandom random(seed);
    AutoplayPlan plan(random);
    AutoplayPace pace(random);
    AutoplayMotion motion;
    std::vector<TapAt> taps;
    float busyUntil = 0;
    bool held = false;
    for (int f = 0; float(f) * kFrame < seconds; ++f) {
        const float t = float(f) * kFrame;
        if (held) { // the frame the finger comes up: the driver looks again on the next
            held = false;
            continue;
        }
        AutoplayView v = field.At(t, t >= busyUntil);
        motion.Track(v);
        const Intent intent = plan.Decide(v);
        if (!pace.Ready(intent, v.time)) continue;
        plan.Tapped(intent, v);
        pace.Tapped(v.time);
        taps.push_back({t, intent, v});
        held = true;
        if (intent.tap == Tap::FireAtZombie) busyUntil = t + kFireAnimation;
    }
    return taps;
}

TEST(AutoplayField, TapsAtAPersonsPaceAndMeetsTheThrownZombieItSawFly) {
    for (long seed = 1; seed <= 12; ++seed) {
        Field field;
        const std::vector<TapAt> taps = Play(field, 3.0f, seed);
        ASSERT_FALSE(taps.empty()) << seed;
        EXPECT_GE(taps[0].time, AutoplayPace::kReactionMin) << "a first look at the field, seed " << seed;
        for (size_t i = 1; i < taps.size(); ++i)
            EXPECT_GE(taps[i].time - taps[i - 1].time, AutoplayPace::kGapMin - 1e-4f) << seed;

        const TapAt* atThrown = nullptr;
        for (const TapAt& tap : taps)
            if (tap.intent.target == kThrown) {
                atThrown = &tap;
                break;
            }
        ASSERT_NE(atThrown, nullptr) << "the thrown zombie comes first once it shows, seed " << seed;
        ASSERT_GE(field.shownAt, 0);
        EXPECT_GE(atThrown->time - field.shownAt, AutoplayPace::kReactionMin) << seed;
        const float arrives = field.throwAt + field.flight.distance / field.flight.speed;
        EXPECT_LT(atThrown->time, arrives - 0.3f) << seed;

        // From positions alone the shot still meets it on its arc.
        const fixture::Pellet pellet = fixture::MiddlePellet(atThrown->view, atThrown->intent.point);
        const float shotAt = atThrown->time;
        const float meet = fixture::Meet(pellet, [&](float t) { return field.Thrown(shotAt + t); });
        ASSERT_GT(meet, 0) << seed;
        EXPECT_LT(pellet.Off(field.Thrown(shotAt + meet)), 0.4f * 210 * field.base.wu / 4) << seed;
    }
}

} // namespace
} // namespace host::autoplay
