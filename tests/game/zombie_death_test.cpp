#include "PlayFixture.h"
#include "ZombieHitter.h"
#include "ZombieMaker.h"

#include <set>
#include <string>

namespace gametest {
namespace {

using State = Zombie::EZombieState;

class ZombieDeathTest : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        Reset();
    }
    const GameCounters& Counters() const { return layer->View().counters; }
    int Sounds(const char* a, const char* b) { return PlayCount(a) + PlayCount(b); }

protected:
    // Every straight streak flies within [from, to] degrees (to may pass 360). The jitter is whole degrees,
    // so a streak can lie exactly on a bound, which the trip through the direction vector blurs a little.
    void ExpectStreaksWithin(float from, float to, const std::string& name) {
        constexpr float kSlack = 1e-3f;
        for (BloodStreak* streak : hits.ActiveOf<BloodStreak>()) {
            float a = Degrees(streak->direction);
            if (a < from - kSlack) a += 360;
            EXPECT_GE(a, from - kSlack) << name;
            EXPECT_LE(a, to + kSlack) << name;
        }
    }

    ZombieMaker zombies{layer};
    ZombieHitter hits{layer};
};

// Death2, death6 and death7 send the head off from 64 wu above the zombie: death6 up and forwards (to the
// right), death7 up and back, death2 either; it faces the way the zombie did.
TEST_F(ZombieDeathTest, ThreeDeathsSendTheHeadFlying) {
    std::set<State> seen;
    for (int i = 0; i < 400 && seen.size() < 3; ++i) {
        Reset();
        const bool back = i % 2 == 1;
        Zombie* zombie = zombies.Standing(500, ZOMBIE_TYPE_FAST, back);
        zombie->SetLayer(i % 11);
        hits.Shoot(zombie, i % 3 == 0 ? 80 * Wu() : 0, 1000);
        const State state = zombie->state;
        const bool loses = state == Zombie::ZOMBIE_STATE_DEATH2 || state == Zombie::ZOMBIE_STATE_DEATH6 ||
                           state == Zombie::ZOMBIE_STATE_DEATH7;
        ASSERT_EQ(hits.Count<ZombieHead>(), loses ? 1 : 0) << state;
        if (!loses) continue;
        seen.insert(state);
        ZombieHead* head = hits.ActiveOf<ZombieHead>()[0];
        EXPECT_FLOAT_EQ(head->GetPositionX(), zombie->GetPositionX());
        EXPECT_FLOAT_EQ(head->GetPositionY(), zombie->GetPositionY() + 64 * Wu());
        EXPECT_EQ(head->zombieType, ZOMBIE_TYPE_FAST);
        EXPECT_EQ(head->layer, zombie->layer);
        EXPECT_EQ(head->facingBackward, back);
        const float a = Degrees(head->velocity);
        const bool forwards = a >= 60 - 0.01f && a <= 85 + 0.01f,
                   backwards = a >= 95 - 0.01f && a <= 120 + 0.01f;
        if (state == Zombie::ZOMBIE_STATE_DEATH6)
            EXPECT_TRUE(forwards) << a;
        else if (state == Zombie::ZOMBIE_STATE_DEATH7)
            EXPECT_TRUE(backwards) << a;
        else
            EXPECT_TRUE(forwards || backwards) << a;
    }
    EXPECT_EQ(seen.size(), 3u);
}

// Each pose bleeds its own way: death1 a fan over the head, death6 and death7 a fan upwards, any other a
// fan forwards; a head hit drips upwards, any other hit forwards; a blow-apart sprays all round.
TEST_F(ZombieDeathTest, TheBloodFollowsThePose) {
    std::set<State> seen;
    for (int i = 0; i < 300 && seen.size() < 8; ++i) {
        Reset();
        Zombie* zombie = zombies.Standing(500);
        const bool head = i % 2 == 0;
        hits.Shoot(zombie, head ? 80 * Wu() : 0, 1000);
        const State state = zombie->state;
        const std::string name = "death " + std::to_string(state);
        seen.insert(state);
        const float ground = zombie->GetOnGroundPositionY() - 0.6f * zombie->GetHalfSizeY();
        if (state == Zombie::ZOMBIE_STATE_EXPLODED2) {
            EXPECT_EQ(hits.Count<BloodStreak>(), 10) << name;
            EXPECT_EQ(hits.Count<BloodStreak2>(), 15) << name;
            EXPECT_EQ(hits.Count<BloodDrop>(), 6) << name;
            EXPECT_EQ(hits.Count<ZombieExplode>(), 1) << name;
            continue;
        }
        EXPECT_EQ(hits.Count<ZombieExplode>(), 0) << name;
        if (state == Zombie::ZOMBIE_STATE_DEATH1) {
            EXPECT_EQ(hits.Count<BloodStreak>(), 6) << name;
            ExpectStreaksWithin(40, 140, name);
        } else if (state == Zombie::ZOMBIE_STATE_DEATH6 || state == Zombie::ZOMBIE_STATE_DEATH7) {
            EXPECT_EQ(hits.Count<BloodStreak>(), 6) << name;
            ExpectStreaksWithin(55, 125, name);
        } else {
            EXPECT_EQ(hits.Count<BloodStreak>(), 5) << name;
            ExpectStreaksWithin(295, 425, name);
        }
        EXPECT_EQ(hits.Count<BloodStreak2>(), 5) << name;
        for (BloodStreak2* streak : hits.ActiveOf<BloodStreak2>())
            EXPECT_FLOAT_EQ(streak->groundY, ground) << name;
        ASSERT_EQ(hits.Count<BloodDrop>(), 4) << name;
        for (BloodDrop* drop : hits.ActiveOf<BloodDrop>()) {
            float a = Degrees(drop->velocity);
            if (a > 300) a -= 360;
            EXPECT_GE(a, head ? 65 : -5) << name;
            EXPECT_LE(a, head ? 120 : 95) << name;
            EXPECT_NEAR(drop->groundY, ground, 10 * Wu() + 1e-3) << name;
        }
    }
    EXPECT_EQ(seen.size(), 8u) << "death1..death7 and the blow-apart";
}

// The three blow-aparts: the body parts of their kind at the zombie, a big bang and their blood; a thrown
// zombie's blood lands near the player's feet.
TEST_F(ZombieDeathTest, ExplodingLeavesPartsBloodAndABang) {
    struct Case {
        const char* name;
        void (Zombie::*explode)(float);
        State state;
        bool thrown, bombie;
        int streaks, streaks2, drops;
    };
    const Case cases[] = {
        {"explode", &Zombie::Explode, Zombie::ZOMBIE_STATE_EXPLODED, false, false, 10, 15, 6},
        {"explode thrown", &Zombie::Explode, Zombie::ZOMBIE_STATE_EXPLODED, true, false, 10, 15, 6},
        {"explode2", &Zombie::Explode2, Zombie::ZOMBIE_STATE_EXPLODED2, false, false, 10, 15, 6},
        {"explode3", &Zombie::Explode3, Zombie::ZOMBIE_STATE_EXPLODED3, false, true, 12, 0, 12},
    };
    for (const Case& c : cases) {
        Reset();
        Zombie* zombie =
            c.thrown ? zombies.Throwing(ZOMBIE_TYPE_TOUGH) : zombies.Standing(300, ZOMBIE_TYPE_TOUGH);
        const float y = zombie->GetPositionY() + 30 * Wu();
        (zombie->*c.explode)(y);
        EXPECT_EQ(zombie->state, c.state) << c.name;
        ASSERT_EQ(hits.Count<ZombieExplode>(), 1) << c.name;
        EXPECT_EQ(hits.ActiveOf<ZombieExplode>()[0]->isBombie, c.bombie) << c.name;
        EXPECT_EQ(hits.Count<BloodStreak>(), c.streaks) << c.name;
        EXPECT_EQ(hits.Count<BloodStreak2>(), c.streaks2) << c.name;
        EXPECT_EQ(hits.Count<BloodDrop>(), c.drops) << c.name;
        EXPECT_EQ(Sounds("explode_b1", "explode_b2"), 1) << c.name;
        const float ground =
            (c.thrown ? 140 * Wu() : zombie->GetOnGroundPositionY()) - 0.6f * zombie->GetHalfSizeY();
        for (BloodStreak2* streak : hits.ActiveOf<BloodStreak2>())
            EXPECT_FLOAT_EQ(streak->groundY, ground) << c.name;
        for (BloodDrop* drop : hits.ActiveOf<BloodDrop>())
            EXPECT_NEAR(drop->groundY, ground, 10 * Wu() + 1e-3) << c.name;
        EXPECT_EQ(Counters().kills, 0) << c.name << ": blowing apart reports nothing";
        Step();
        EXPECT_TRUE(Gone(zombie)) << c.name;
    }
}

} // namespace
} // namespace gametest
