#include "PlayFixture.h"

#include "Common/Geometry.h"
#include "Game/effects/Blood.h"
#include "Game/objects/ZombieHead.h"
#include "engine/scene/Sprite.h"

#include <cmath>
#include <vector>

namespace gametest {
namespace {

using engine::Vec2;

class ZombieHeadTest : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        srand48(31);
    }

    ZombieHead* Head(Vec2 direction = {0.3f, 1}, int depthLayer = 4, Vec2 at = {300, 300}) {
        return layer->CreateZombieHead(at.x, at.y, 0, direction, ZOMBIE_TYPE_NORMAL, depthLayer);
    }
    // Still in the air where it was made: no gravity, no motion.
    ZombieHead* Hovering(Vec2 at = {500, 400}) {
        ZombieHead* head = Head({1, 0}, 4, at);
        head->gravity = {};
        head->velocity = {};
        head->rotationSpeed = 0;
        return head;
    }
    // Past its last bounce, rolling along its ground line at `speedWu` wu/s towards `sign`.
    ZombieHead* Rolling(float speedWu, float sign, float x = 500) {
        ZombieHead* head = Head({sign, 0});
        head->bounceCount = head->maxBounces + 1;
        head->SetPosition({x, head->groundY});
        head->directionSign = sign;
        head->speedX = speedWu * Wu();
        return head;
    }
    // A pellet's hit from the left of the head, the side the gun is on.
    static void Shoot(ZombieHead* head, int times = 1) {
        for (int i = 0; i < times; ++i)
            head->TakeDamage(head->GetPosition() - Vec2(20, 5));
    }

    static engine::Sprite* Eye(ZombieHead* head) { return head->headEyeSprites[head->zombieType]; }
    static bool Gone(ZombieHead* head) { return head->inTrash; }
    int Drops() { return Active(layer->View().pools.Get<BloodDrop>()); }
    int Streaks() { return Active(layer->View().pools.Get<BloodStreak>()); }
    const GameCounters& Counters() { return layer->View().counters; }
    float W() const { return manager()->GetDesignScreenWidth(); }
};

TEST_F(ZombieHeadTest, IsSetUpOnItsLayerFlyingOffWithASpin) {
    struct Case {
        EZombieType type;
        int depthLayer;
        Vec2 direction;
    };
    const Case cases[] = {{ZOMBIE_TYPE_NORMAL, 0, {0.5f, 1}},
                          {ZOMBIE_TYPE_FAST, 4, {-0.3f, 1}},
                          {ZOMBIE_TYPE_TOUGH, 10, {1, 0}},
                          {ZOMBIE_TYPE_FAST, 12, {0, 1}}};
    std::vector<int> bounces(5);
    for (int i = 0; i < 40; ++i) {
        const Case& c = cases[i % 4];
        ZombieHead* head = layer->CreateZombieHead(400, 350, 30, c.direction, c.type, c.depthLayer);
        const int depth = std::min(c.depthLayer, 10);
        EXPECT_EQ(head->layer, depth);
        EXPECT_FLOAT_EQ(head->groundY, (65 + 5 * float(depth)) * Wu());
        EXPECT_EQ(head->GetBaseSprite(), head->headSprites[c.type]);
        EXPECT_EQ(head->GetBaseSprite()->getZOrder(), 73 - 7 * depth + 3);
        EXPECT_EQ(Eye(head)->getParent(), layer);
        EXPECT_EQ(Eye(head)->getZOrder(), 73 - 7 * depth + 4);
        EXPECT_FALSE(Eye(head)->isVisible());
        EXPECT_EQ(Eye(head)->getPosition(), Vec2(400, 350));
        EXPECT_EQ(Eye(head)->getRotation(), 30);
        const float speed = head->velocity.length() / c.direction.length() / Wu();
        EXPECT_GE(speed, 300 - 0.01f);
        EXPECT_LT(speed, 500 + 0.01f);
        const float sign = c.direction.x > 0 ? 1.0f : -1.0f;
        EXPECT_EQ(head->directionSign, sign);
        EXPECT_GE(head->rotationSpeed * sign, 50);
        EXPECT_LT(head->rotationSpeed * sign, 250);
        EXPECT_GE(head->hitPoints, 100);
        EXPECT_LT(head->hitPoints, 150);
        EXPECT_EQ(head->GetCollisionShapeType(), COLLISION_SHAPE_CIRCLE);
        EXPECT_FLOAT_EQ(head->GetCollisionRadius(), 45 * Wu());
        EXPECT_TRUE(head->bowlingCandidate);
        ASSERT_GE(head->maxBounces, 1);
        ASSERT_LE(head->maxBounces, 4);
        ++bounces[head->maxBounces];
    }
    for (int n = 1; n <= 4; ++n)
        EXPECT_GT(bounces[n], 0) << n << " bounces never drawn";
}

// Each ground contact lands exactly on the line and throws the head steeply up, slightly forward, at the
// first bounce's speed times 1, 0.8, 0.7, 0.6; the contact after the last bounce starts the roll at a speed
// set by how flat the head came down.
TEST_F(ZombieHeadTest, BouncesItsNumberOfTimesThenRolls) {
    constexpr float kFactor[] = {1, 0.8f, 0.7f, 0.6f};
    for (int maxBounces = 1; maxBounces <= 4; ++maxBounces)
        for (float sign : {1.0f, -1.0f}) {
            layer->FreeAllObjects();
            ZombieHead* head = Head({0.3f * sign, 1}, maxBounces + 2, {sign > 0 ? 300.0f : 1000.0f, 300});
            head->maxBounces = maxBounces;
            for (int contact = 1; contact <= maxBounces + 1; ++contact) {
                Vec2 before;
                for (int frame = 0; frame < 200 && head->bounceCount < contact; ++frame) {
                    before = head->velocity;
                    Step();
                }
                ASSERT_EQ(head->bounceCount, contact) << maxBounces;
                ASSERT_FALSE(Gone(head));
                EXPECT_EQ(head->GetPositionY(), head->groundY);
                EXPECT_TRUE(head->IsOnGround());
                if (contact <= maxBounces) {
                    EXPECT_FALSE(head->IsRollingOnGround());
                    const float forward = head->velocity.x / head->velocity.y * sign;
                    EXPECT_GE(forward, 0.2f - 1e-4f);
                    EXPECT_LE(forward, 0.4f + 1e-4f);
                    EXPECT_GE(head->bounceSpeed, 300 * Wu());
                    EXPECT_LT(head->bounceSpeed, 500 * Wu());
                    EXPECT_NEAR(head->velocity.length(), head->bounceSpeed * kFactor[contact - 1], 0.01f);
                } else {
                    EXPECT_TRUE(head->IsRollingOnGround());
                    const Vec2 landing = Normalize(before + head->gravity * (1 / 60.0f));
                    EXPECT_NEAR(head->GetRollSpeed(), (25 + std::abs(landing.x) * 200) * Wu(), 0.01f);
                    EXPECT_FLOAT_EQ(head->rotationSpeed, 2.5f * head->GetRollSpeed() * sign);
                }
            }
            const float x = head->GetPositionX();
            Step(10);
            EXPECT_EQ(head->GetPositionY(), head->groundY) << "it rolls on the line";
            EXPECT_GT((head->GetPositionX() - x) * sign, 0);
        }
}

// Friction of 25 wu/s²: the spin follows the speed until the head stops; it lies still for its lie time,
// fades in about a second and goes. Its next use starts opaque with its eyes hidden.
TEST_F(ZombieHeadTest, RollsToAStopLiesThenFadesAway) {
    for (float sign : {1.0f, -1.0f}) {
        layer->FreeAllObjects();
        ZombieHead* head = Rolling(60, sign);
        head->lieTime = 1.5f;
        float x = head->GetPositionX();
        for (int frame = 0; frame < 60; ++frame) {
            const float speed = head->GetRollSpeed();
            Step();
            EXPECT_NEAR(head->GetPositionX(), x + speed * sign / 60, 1e-3f);
            x = head->GetPositionX();
            EXPECT_NEAR(head->GetRollSpeed(), speed - 25 * Wu() / 60, 1e-3f);
            EXPECT_FLOAT_EQ(head->rotationSpeed, 2.5f * head->GetRollSpeed() * sign);
        }
        const int stopped = StepUntil([&] { return head->GetRollSpeed() == 0; });
        EXPECT_NEAR((60 + stopped) / 60.0f, 60 / 25.0f, 2 / 60.0f);
        EXPECT_EQ(head->rotationSpeed, 0);
        const Vec2 rest = head->GetPosition();
        const float spin = head->GetRotation();

        const int lying = StepUntil([&] { return head->IsFadingOut(); });
        EXPECT_NEAR(lying / 60.0f, 1.5f, 2 / 60.0f);
        EXPECT_EQ(head->GetBaseSprite()->getOpacity(), 255);
        EXPECT_EQ(head->GetPosition(), rest);
        EXPECT_EQ(head->GetRotation(), spin);
        Step(30);
        EXPECT_LT(head->GetBaseSprite()->getOpacity(), 140);
        EXPECT_GT(head->GetBaseSprite()->getOpacity(), 80);
        const int fading = StepUntil([&] { return Gone(head); });
        EXPECT_NEAR((30 + fading) / 60.0f, 0.85f, 0.1f);
        EXPECT_EQ(PlayCount("explode_head"), 0);

        ZombieHead* again = Head();
        ASSERT_EQ(again, head) << "the pool hands the same head back";
        EXPECT_EQ(again->GetBaseSprite()->getOpacity(), 255);
        EXPECT_FALSE(Eye(again)->isVisible());
        EXPECT_FALSE(again->IsRollingOnGround());
    }
}

// Every hit pushes a rolling head 50 wu/s to the right, wherever it is hit from: a head rolling left slows
// and turns; hits never make it roll faster than 225 wu/s.
TEST_F(ZombieHeadTest, HitsPushARollingHeadRightUpTo225) {
    struct Case {
        float speed, sign;
        std::vector<std::pair<float, float>> afterHits; // speed, direction
    };
    const Case cases[] = {
        {120, -1, {{70, -1}, {20, -1}, {30, 1}, {80, 1}, {130, 1}, {180, 1}, {225, 1}, {225, 1}}},
        {50, -1, {{0, -1}, {50, 1}}},
        {200, 1, {{225, 1}, {225, 1}}},
        {0, 1, {{50, 1}}},
    };
    for (const Case& c : cases)
        for (Vec2 from : {Vec2(-20, -5), Vec2(30, 10)}) {
            layer->FreeAllObjects();
            ZombieHead* head = Rolling(c.speed, c.sign);
            head->hitPoints = 149;
            for (auto [speed, sign] : c.afterHits) {
                const int drops = Drops();
                head->TakeDamage(head->GetPosition() + from);
                EXPECT_NEAR(head->GetRollSpeed(), speed * Wu(), 1e-3f) << c.speed;
                EXPECT_EQ(head->directionSign, sign) << c.speed;
                EXPECT_FLOAT_EQ(head->rotationSpeed, 2.5f * head->GetRollSpeed() * sign);
                EXPECT_EQ(Drops(), drops + 5);
            }
        }
}

// In the air a hit knocks the head 75 to 125 wu/s away from the hit point, and it travels the way it is
// now going.
TEST_F(ZombieHeadTest, HitsJuggleAHeadInTheAirAwayFromTheHitPoint) {
    for (Vec2 from : {Vec2(-30, -30), Vec2(40, 0), Vec2(0, 25), Vec2(-10, 30)})
        for (int i = 0; i < 5; ++i) {
            ZombieHead* head = Hovering();
            head->velocity = {-20 * Wu(), 0};
            head->directionSign = -1;
            head->hitPoints = 149;
            const float spin = head->rotationSpeed;
            head->TakeDamage(head->GetPosition() + from);
            const Vec2 knock = head->velocity - Vec2(-20 * Wu(), 0);
            EXPECT_GE(knock.length(), 75 * Wu() - 1e-3f);
            EXPECT_LT(knock.length(), 125 * Wu() + 1e-3f);
            EXPECT_NEAR(Normalize(knock).dot(Normalize(from)), -1, 1e-4f) << from.x << "," << from.y;
            EXPECT_EQ(head->directionSign, head->velocity.x > 0 ? 1.0f : -1.0f);
            EXPECT_EQ(head->rotationSpeed, spin);
            EXPECT_EQ(head->speedX, 0);
        }
}

// Five drops about the hit, each falling to a line within 10 wu of the head's own.
TEST_F(ZombieHeadTest, AHitBleedsFiveDropsOntoTheHeadsGround) {
    ZombieHead* head = Hovering();
    head->hitPoints = 149;
    Shoot(head);
    ASSERT_EQ(Drops(), 5);
    for (auto it = layer->View().pools.Get<BloodDrop>().activeList.GetHead(); it; it = it->next) {
        BloodDrop* drop = it->value;
        EXPECT_LE(std::abs(drop->groundY - head->groundY), 10 * Wu());
        EXPECT_LE(std::abs(drop->GetPositionX() - head->GetPositionX()), 10 * Wu());
        EXPECT_LE(std::abs(drop->GetPositionY() - head->GetPositionY()), 10 * Wu());
    }
}

// The eyes start flashing once the hit points fall below 90, at 2 flashes a second, faster with each
// further hit.
TEST_F(ZombieHeadTest, EyesStartFlashingBelowNinetyHitPoints) {
    const std::pair<float, int> cases[] = {{100, 3}, {150, 13}, {120, 7}, {91, 1}, {94.9f, 1}};
    for (auto [hitPoints, flashingHit] : cases) {
        ZombieHead* head = Hovering();
        head->hitPoints = hitPoints;
        for (int hit = 1; hit < flashingHit; ++hit) {
            Shoot(head);
            ASSERT_FALSE(head->isFlashing) << hitPoints << " hit " << hit;
            ASSERT_FALSE(Eye(head)->isVisible());
        }
        Shoot(head);
        EXPECT_TRUE(head->isFlashing) << hitPoints;
        EXPECT_TRUE(Eye(head)->isVisible());
        EXPECT_EQ(Eye(head)->getOpacity(), 0);
        EXPECT_EQ(head->flashSpeed, 2);
        Shoot(head, 2);
        EXPECT_EQ(head->flashSpeed, 3);
    }
}

// Three flashes, about 3 s; a hit while flashing brings the burst forward. The burst is a kill with blood
// all round and the sound, then the head is gone; it comes once.
TEST_F(ZombieHeadTest, BurstsAfterThreeFlashes) {
    int frames[2];
    for (int extraHits : {0, 1}) {
        layer->FreeAllObjects();
        audio().clearRecord();
        ZombieHead* head = Hovering();
        head->hitPoints = 100;
        Shoot(head, 3 + extraHits);
        head->velocity = {};
        const int score = Counters().score, drops = Drops();
        int peaks = 0;
        float last = 0;
        frames[extraHits] = StepUntil([&] {
            if (last < 1 && head->flashDirection < 0) ++peaks;
            last = head->flashDirection < 0 ? 1 : 0;
            return Gone(head);
        });
        EXPECT_EQ(peaks, 3);
        EXPECT_EQ(PlayCount("explode_head"), 1);
        EXPECT_EQ(Counters().score, score + 20 + 5 + 1000)
            << "the kill, the burst, a juggle untouched by ground";
        // The hits' drops may have faded by now; the burst's twelve have just come.
        EXPECT_GE(Drops(), 12);
        EXPECT_LE(Drops(), drops + 12);
        EXPECT_EQ(Streaks(), 12);
        EXPECT_EQ(Counters().headBowlingKills, 0) << "the last hit was 3 s before";
        StepSeconds(1);
        EXPECT_EQ(PlayCount("explode_head"), 1);
    }
    EXPECT_NEAR(frames[0] / 60.0f, 3.0f, 0.15f);
    EXPECT_LT(frames[1], frames[0] - 20);
}

// A flash burst counts as bowling only if the head was hit at most 0.5 s earlier.
TEST_F(ZombieHeadTest, AFlashBurstBowlsOnlyWithinHalfASecondOfAHit) {
    const std::pair<float, bool> cases[] = {{0.2f, true}, {0.48f, true}, {0.52f, false}, {0.9f, false}};
    for (auto [sinceHit, bowls] : cases)
        for (bool candidate : {true, false}) {
            ZombieHead* head = Hovering();
            head->isFlashing = true;
            head->flashSpeed = 2;
            head->flashCycles = 2;
            head->flashDirection = -1;
            Eye(head)->setVisible(true);
            Eye(head)->setOpacity(4);
            head->timeSinceHit = sinceHit - 1 / 60.0f;
            head->bowlingCandidate = candidate;
            const int bowling = Counters().headBowlingKills;
            Step();
            ASSERT_TRUE(Gone(head));
            EXPECT_EQ(Counters().headBowlingKills, bowling + (bowls && candidate)) << sinceHit;
        }
}

// Shot to pieces: a head hit in the air after its first second no longer bowls; hits while it rolls or in
// its first second keep it a bowling head.
TEST_F(ZombieHeadTest, AShotBurstBowlsUnlessHitInTheAirAfterItsFirstSecond) {
    struct Hit {
        float at; // seconds after set-up
        bool rolling;
    };
    struct Case {
        const char* what;
        std::vector<Hit> hits; // the last one bursts it
        bool bowls;
    };
    const Case cases[] = {
        {"in the air at once", {{0.3f, false}}, true},
        {"in the air after a second", {{1.2f, false}}, false},
        {"rolling after a second", {{2.0f, true}}, true},
        {"in the air early, rolling late", {{0.4f, false}, {1.5f, true}}, true},
        {"in the air late, then rolling", {{1.1f, false}, {1.5f, true}}, false},
    };
    for (const Case& c : cases) {
        layer->FreeAllObjects();
        audio().clearRecord();
        ZombieHead* head = Hovering();
        head->hitPoints = 5 * float(c.hits.size());
        const int bowling = Counters().headBowlingKills;
        float now = 0;
        for (const Hit& hit : c.hits) {
            StepSeconds(hit.at - now);
            now = hit.at;
            if (hit.rolling && !head->IsRollingOnGround()) {
                head->bounceCount = head->maxBounces + 1;
                head->SetPosition({head->GetPositionX(), head->groundY});
            }
            Shoot(head);
        }
        EXPECT_EQ(PlayCount("explode_head"), 1) << c.what;
        EXPECT_EQ(Counters().headBowlingKills, bowling + (c.bowls ? 1 : 0)) << c.what;
        Step();
        EXPECT_TRUE(Gone(head)) << "its hit points are used up";
    }
}

// Five pellets of one shot often cross the same head in one frame: once burst, it takes no more hits.
TEST_F(ZombieHeadTest, AHeadBurstsOnceWhateverHitsItInTheSameFrame) {
    ZombieHead* head = Hovering();
    head->hitPoints = 5;
    const int score = Counters().score;
    Shoot(head, 5);
    EXPECT_EQ(PlayCount("explode_head"), 1);
    const int points = 20 + 5 + 1000 + 50; // kill, burst, juggle, bowling
    EXPECT_EQ(Counters().score, score + points);
    EXPECT_EQ(Counters().headBowlingKills, 1);
    EXPECT_EQ(Counters().headJuggleKills, 1);
    EXPECT_EQ(Drops(), 12);
    EXPECT_EQ(Streaks(), 12);
    Step();
    EXPECT_TRUE(Gone(head));
    EXPECT_EQ(Counters().score, score + points);
}

// The juggle the scoring reads: ground contacts so far, for a head burst off the ground. A head burst before
// it ever lands has none; one burst on the ground is no juggle.
TEST_F(ZombieHeadTest, ABurstOffTheGroundIsAJuggleByItsGroundContacts) {
    for (int contacts = 0; contacts <= 5; ++contacts) {
        layer->FreeAllObjects();
        ZombieHead* head = Head({0.3f, 1}, 2, {200, 300});
        head->maxBounces = 4;
        if (contacts > 0) {
            ASSERT_NE(StepUntil([&] { return head->bounceCount == contacts; }, 400), -1);
        }
        Step(4);
        ASSERT_EQ(head->bounceCount, contacts);
        const bool rolling = head->IsRollingOnGround();
        EXPECT_EQ(head->IsOnGround(), rolling) << contacts;
        const int juggles = Counters().headJuggleKills;
        head->hitPoints = 5;
        Shoot(head);
        EXPECT_EQ(Counters().headJuggleKills, juggles + (contacts <= 2 ? 1 : 0)) << contacts;
        EXPECT_EQ(head->bounceCount, contacts) << "a burst is no ground contact";
    }
}

// Sideways off the screen by more than its radius, it is gone without a burst.
TEST_F(ZombieHeadTest, LeavesOnceItIsOffTheScreenSideways) {
    for (float sign : {1.0f, -1.0f}) {
        const float edge = sign > 0 ? W() + 45 * Wu() : -45 * Wu();
        ZombieHead* head = Hovering({edge - sign * 4 * Wu(), 400});
        head->velocity = {sign * 120 * Wu(), 0};
        Step(); // 2 wu: still there
        EXPECT_FALSE(Gone(head));
        Step(2);
        EXPECT_TRUE(Gone(head));
        head = Rolling(120, sign, edge - sign * 4 * Wu());
        Step(3);
        EXPECT_TRUE(Gone(head)) << "rolling out";
    }
    EXPECT_EQ(PlayCount("explode_head"), 0);
    EXPECT_EQ(Counters().score, 0);
}

} // namespace
} // namespace gametest
