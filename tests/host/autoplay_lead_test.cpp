// The autoplay driver's shots at moving zombies: each tap is followed, by the game's rules for the gun and
// the pellets, to where its average pellet meets the zombie moving on as the game moves it.
#include "host/common/autoplay/AutoplayPlan.h"

#include "AutoplayFixture.h"

#include <gtest/gtest.h>

namespace host::autoplay {
namespace {

using engine::Vec2;
using fixture::GameView;
using fixture::MakeZombie;

struct Planner {
    AutoplayRandom random{11};
    AutoplayPlan plan{random};
};

// The pellet of the tap the plan wants for a view holding `z` alone, where it meets `path`.
struct Meeting {
    Intent intent;
    float time = -1;
    Vec2 pellet, zombie;
};

Meeting ShootAt(const AutoplayView& base, const ZombieView& z, const fixture::Path& path) {
    Planner p;
    AutoplayView v = base;
    fixture::Add(v, z);
    Meeting m;
    m.intent = p.plan.Decide(v);
    if (m.intent.tap != Tap::FireAtZombie) return m;
    const fixture::Pellet pellet = fixture::MiddlePellet(v, m.intent.point);
    m.time = fixture::Meet(pellet, path);
    m.pellet = pellet.At(m.time);
    m.zombie = path(m.time);
    return m;
}

TEST(AutoplayLead, MeetsAWalkerWithItsBodyZone) {
    struct Case {
        float xWu, speedWu; // negative: walking back
    };
    const Case cases[] = {{300, 40}, {600, 90}, {850, 140}, {500, -90}, {250, 140}};
    for (const Case c : cases) {
        AutoplayView v = GameView();
        const bool back = c.speedWu < 0;
        ZombieView z = MakeZombie(v, 1, Vec2(v.player.x + c.xWu * v.wu, 150),
                                  back ? EZombieMotion::WALKING_BACK : EZombieMotion::WALKING);
        z.velocity = Vec2(-c.speedWu * v.wu, 0);
        const Vec2 from = z.position;
        const Meeting m = ShootAt(v, z, [&](float t) { return from + z.velocity * t; });
        ASSERT_EQ(m.intent.tap, Tap::FireAtZombie) << c.xWu;
        ASSERT_GT(m.time, 0) << c.xWu;
        EXPECT_GE(m.pellet.y, m.zombie.y + z.bodyBottom) << c.xWu << " at " << c.speedWu;
        EXPECT_LE(m.pellet.y, m.zombie.y + z.bodyTop) << c.xWu << " at " << c.speedWu;
        // The tap leads it by its walk over the pellets' flight.
        EXPECT_NEAR(m.intent.point.x, m.zombie.x, 3 * v.wu) << c.xWu << " at " << c.speedWu;
    }
}

// The game's falling zombie: gravity 2100 wu/s² up to 700 wu/s; down at touchdownY it stands on the
// ground, hit high for a tenth of a second at each of its first two landing frames.
struct Fall {
    float wu, y, speed, ground, touchdown;
    float Touchdown() const { // seconds
        float t = 0, yy = y, v = speed;
        for (; yy > touchdown && t < 2; t += 0.001f) {
            v = std::min(v + 2100 * wu * 0.001f, 700 * wu);
            yy -= v * 0.001f;
        }
        return t;
    }
    float At(float t) const {
        float yy = y, v = speed;
        for (float s = 0; s < t; s += 0.001f) {
            v = std::min(v + 2100 * wu * 0.001f, 700 * wu);
            yy -= v * 0.001f;
            if (yy <= touchdown) return ground;
        }
        return yy;
    }
    float Rise(float t) const {
        const float landed = t - Touchdown();
        if (landed < 0) return 0;
        return landed < 0.1f ? 180 * wu : landed < 0.2f ? 85 * wu : 0;
    }
};

TEST(AutoplayLead, MeetsAFallerInTheAirAndAsItLands) {
    struct Case {
        const char* what;
        float y, speedWu, xWu = 600, touchdownAbove = 160; // above the ground
    };
    const Case cases[] = {
        {"just let go, high", 640, 100},
        {"half way, speeding up", 520, 450},
        {"at full speed", 600, 700},
        {"touching down as the pellets fly: first landing frame", 480, 700},
        {"about to touch down: second landing frame", 330, 700},
        {"touching down long before the pellets get there", 265, 700, 920, 120},
    };
    for (const Case c : cases) {
        AutoplayView v = GameView();
        const float ground = 140;
        const Fall fall{v.wu, c.y, c.speedWu * v.wu, ground, ground + c.touchdownAbove};
        ZombieView z = MakeZombie(v, 1, Vec2(v.player.x + c.xWu * v.wu, c.y), EZombieMotion::AIRBORNE);
        z.groundY = ground;
        z.touchdownY = fall.touchdown;
        z.velocity = Vec2(0, -fall.speed);
        if (c.speedWu < 700) z.acceleration = Vec2(0, -2100 * v.wu);
        const float x = z.position.x;
        const Meeting m = ShootAt(v, z, [&](float t) { return Vec2(x, fall.At(t)); });
        ASSERT_EQ(m.intent.tap, Tap::FireAtZombie) << c.what;
        const float middle = m.zombie.y + fall.Rise(m.time), half = z.hitHeight / 2;
        EXPECT_GE(m.pellet.y, middle - half) << c.what;
        EXPECT_LE(m.pellet.y, middle + half) << c.what;
    }

    // Already down and drawn high: the shot goes where its raised column and the one it will stand in
    // overlap, so it hits whichever shows when the pellets get there.
    for (const float riseWu : {180.0f, 85.0f, 0.0f}) {
        AutoplayView v = GameView();
        ZombieView z = MakeZombie(v, 1, Vec2(v.player.x + 500 * v.wu, 140), EZombieMotion::LANDING);
        z.hitRise = riseWu * v.wu;
        const Vec2 at = z.position;
        const Meeting m = ShootAt(v, z, [&](float) { return at; });
        ASSERT_EQ(m.intent.tap, Tap::FireAtZombie) << riseWu;
        const float half = z.hitHeight / 2;
        EXPECT_GE(m.pellet.y, at.y + z.hitRise - half) << riseWu;
        EXPECT_LE(m.pellet.y, at.y + half) << riseWu;
    }
}

TEST(AutoplayLead, MeetsAThrownZombieNearTheMiddleOfItsCircleAlongItsArc) {
    struct Case {
        float speedWu, arcWu, travelled; // travelled: share of its flight
    };
    const Case cases[] = {{600, 250, 0.5f},  {600, 250, 0.7f},   {800, 300, 0.45f}, {800, 300, 0.6f},
                          {1000, 250, 0.5f}, {1000, 250, 0.75f}, {700, 200, 0.55f}};
    for (const Case c : cases) {
        AutoplayView v = GameView();
        fixture::Throw flight;
        flight.start = Vec2(v.designWidth + 700 * v.wu, v.player.y + 50);
        flight.distance = flight.start.x - v.player.x;
        flight.arc = c.arcWu * v.wu;
        flight.speed = c.speedWu * v.wu;
        const float from = c.travelled * flight.distance;
        const ZombieView z = flight.Seen(v, 1, from);
        const Meeting m = ShootAt(v, z, [&](float t) { return flight.At(from + flight.speed * t); });
        ASSERT_EQ(m.intent.tap, Tap::FireAtZombie) << c.speedWu << " " << c.travelled;
        EXPECT_TRUE(m.intent.ready);
        // Near the middle of its circle, so that the spread's other pellets meet it too. (Coming at the
        // player it keeps close to the line it was seen on: a shot at where it is would pass off-centre.)
        const fixture::Pellet pellet = fixture::MiddlePellet(v, m.intent.point);
        EXPECT_LT(pellet.Off(m.zombie), z.hitRadius / 4) << c.speedWu << " " << c.travelled;
    }
}

TEST(AutoplayPlan, TakesAThrownZombieAboutToArriveOverTheWalkers) {
    Planner p;
    AutoplayView v = GameView();
    ZombieView walker = MakeZombie(v, 1, Vec2(v.player.x + 250 * v.wu, 150));
    walker.velocity = Vec2(-90 * v.wu, 0);
    fixture::Add(v, walker);
    ZombieView farther = MakeZombie(v, 2, Vec2(v.player.x + 380 * v.wu, 170));
    farther.velocity = Vec2(-90 * v.wu, 0);
    fixture::Add(v, farther);
    EXPECT_EQ(p.plan.Decide(v).target, 1u) << "the walker that arrives first";

    fixture::Throw flight;
    flight.start = Vec2(v.designWidth + 600 * v.wu, v.player.y + 50);
    flight.distance = flight.start.x - v.player.x;
    flight.arc = 280 * v.wu;
    flight.speed = 700 * v.wu;
    fixture::Add(v, flight.Seen(v, 3, 0.3f * flight.distance)); // beyond the right edge yet
    EXPECT_EQ(p.plan.Decide(v).target, 1u);
    v.zombies[2] = flight.Seen(v, 3, 0.55f * flight.distance);
    EXPECT_EQ(p.plan.Decide(v).target, 3u);

    // A walker a little sooner than the one in the sights is not worth a new reaction; much sooner is.
    v.zombieCount = 2;
    EXPECT_EQ(p.plan.Decide(v).target, 1u);
    v.zombies[1].position.x = v.player.x + 230 * v.wu;
    EXPECT_EQ(p.plan.Decide(v).target, 1u);
    v.zombies[1].velocity.x = -400 * v.wu;
    EXPECT_EQ(p.plan.Decide(v).target, 2u);

    // Due a little after a walker already close, a thrown zombie still comes first: one pellet kills it,
    // and the walker needs more shots than there is time for.
    v.zombies[1].position.x = v.player.x + 150 * v.wu;
    v.zombies[1].velocity.x = -100 * v.wu; // 1.5 s away
    ASSERT_EQ(p.plan.Decide(v).target, 2u);
    fixture::Add(v, flight.Seen(v, 3, 0.62f * flight.distance)); // about 1.1 s away
    EXPECT_EQ(p.plan.Decide(v).target, 3u);
}

TEST(AutoplayPlan, WaitsForZombiesNotYetHittable) {
    struct Case {
        const char* what;
        void (*make)(const AutoplayView&, ZombieView&);
    };
    const Case cases[] = {
        {"swinging in before its fall",
         [](const AutoplayView& v, ZombieView& z) {
             z = MakeZombie(v, 1, Vec2(800, 690), EZombieMotion::WAITING);
         }},
        {"about to peek out of a molehill",
         [](const AutoplayView& v, ZombieView& z) {
             z = MakeZombie(v, 1, Vec2(800, 90), EZombieMotion::RISING);
             z.hitHeight = 0;
         }},
        {"thrown, still beyond the right edge",
         [](const AutoplayView& v, ZombieView& z) {
             z = MakeZombie(v, 1, Vec2(v.designWidth + 200, 400), EZombieMotion::THROWN);
             z.velocity = Vec2(-800 * v.wu, 0);
         }},
        {"walking in beyond the right edge",
         [](const AutoplayView& v, ZombieView& z) { z = MakeZombie(v, 1, Vec2(v.designWidth + 40, 150)); }},
        {"jumping in right above the player, too steep for the gun",
         [](const AutoplayView& v, ZombieView& z) {
             z = MakeZombie(v, 1, Vec2(v.player.x + 120 * v.wu, 660), EZombieMotion::AIRBORNE);
             z.touchdownY = 300;
         }},
        {"at the muzzle, where no pellet passes it",
         [](const AutoplayView& v, ZombieView& z) {
             z = MakeZombie(v, 1, Vec2(v.player.x + 30 * v.wu, 200));
         }},
    };
    for (const Case& c : cases) {
        Planner p;
        AutoplayView v = GameView();
        ZombieView z;
        c.make(v, z);
        fixture::Add(v, z);
        EXPECT_EQ(p.plan.Decide(v).tap, Tap::None) << c.what;
    }
    // Peeking, its head is out and can be shot.
    Planner p;
    AutoplayView v = GameView();
    ZombieView& z = fixture::Add(v, MakeZombie(v, 1, Vec2(800, 150), EZombieMotion::RISING));
    z.hitHeight = 82 * v.wu;
    const Intent i = p.plan.Decide(v);
    ASSERT_EQ(i.tap, Tap::FireAtZombie);
    const fixture::Pellet pellet = fixture::MiddlePellet(v, i.point);
    const float y = pellet.At((z.position.x - pellet.start.x) / pellet.velocity.x).y;
    EXPECT_NEAR(y, z.position.y, z.hitHeight / 2);
}

} // namespace
} // namespace host::autoplay
