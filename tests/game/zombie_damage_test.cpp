#include "PlayFixture.h"
#include "ZombieHitter.h"
#include "ZombieMaker.h"

#include <set>
#include <string>

namespace gametest {
namespace {

using State = Zombie::EZombieState;
using Kills = int GameCounters::*;

class ZombieDamageTest : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        Reset();
    }
    const GameCounters& Counters() const { return layer->View().counters; }
    int Sounds(const char* a, const char* b) { return PlayCount(a) + PlayCount(b); }

    ZombieMaker zombies{layer};
    ZombieHitter hits{layer};
};

enum Zone { HEAD, BODY, LEGS, NONE };

// Each border belongs to the zone above it; past the head or the feet a pellet does nothing at all. Walking
// away, a zombie takes three quarters and does not flinch.
TEST_F(ZombieDamageTest, APelletStrikesTheZoneOfItsHeightWithThatZonesShare) {
    struct Case {
        const char* name;
        float Zombie::*border;
        float offsetWu;
        Zone zone;
    };
    const Case cases[] = {
        {"head top", &Zombie::headTop, 0, HEAD},
        {"above the head", &Zombie::headTop, 0.5f, NONE},
        {"head bottom", &Zombie::headBottom, 0, HEAD},
        {"just below the head", &Zombie::headBottom, -0.5f, BODY},
        {"body bottom", &Zombie::bodyBottom, 0, BODY},
        {"just below the body", &Zombie::bodyBottom, -0.5f, LEGS},
        {"legs bottom", &Zombie::legsBottom, 0, LEGS},
        {"below the feet", &Zombie::legsBottom, -0.5f, NONE},
    };
    const float share[] = {1.25f, 1, 0.75f, 0};
    for (bool back : {false, true})
        for (const Case& c : cases) {
            Reset();
            Zombie* zombie = zombies.Standing(500, ZOMBIE_TYPE_TOUGH, back);
            const std::string name = std::string(c.name) + (back ? " walking back" : "");
            hits.Shoot(zombie, zombie->*c.border + c.offsetWu * Wu(), 20);
            const float lost = share[c.zone] * hits.Base(zombie, 20) * (back ? 0.75f : 1);
            EXPECT_FLOAT_EQ(zombie->hitPoints, 175 - lost) << name;
            EXPECT_EQ(zombie->headHits, int(c.zone == HEAD)) << name;
            EXPECT_EQ(zombie->bodyHits, int(c.zone == BODY)) << name;
            EXPECT_EQ(zombie->legHits, int(c.zone == LEGS)) << name;
            const bool struck = c.zone != NONE;
            EXPECT_EQ(zombie->state,
                      struck && !back ? Zombie::ZOMBIE_STATE_HIT : Zombie::ZOMBIE_STATE_WALKING)
                << name;
            EXPECT_EQ(hits.BloodCount(), struck ? 14 : 0) << name;
        }
}

// The kind of kill comes from the zone hits of the zombie's whole life, not from the last pellet; a blast
// kill is a bodyshot whatever came before.
TEST_F(ZombieDamageTest, TheZoneCountsOfItsLifeClassifyTheKill) {
    struct Case {
        const char* name;
        std::vector<Zone> hits; // the last one kills; NONE is a blast
        Kills counter;
        std::set<State> deaths;
    };
    const std::set<State> head = {Zombie::ZOMBIE_STATE_DEATH1, Zombie::ZOMBIE_STATE_DEATH2,
                                  Zombie::ZOMBIE_STATE_EXPLODED2};
    const std::set<State> legs = {Zombie::ZOMBIE_STATE_DEATH4, Zombie::ZOMBIE_STATE_DEATH5};
    const std::set<State> body = {Zombie::ZOMBIE_STATE_DEATH3, Zombie::ZOMBIE_STATE_DEATH4,
                                  Zombie::ZOMBIE_STATE_DEATH5, Zombie::ZOMBIE_STATE_DEATH6,
                                  Zombie::ZOMBIE_STATE_DEATH7, Zombie::ZOMBIE_STATE_EXPLODED2};
    const Case cases[] = {
        {"first pellet in the legs", {LEGS}, &GameCounters::legshotKills, legs},
        {"twice head, twice body", {HEAD, HEAD, BODY, BODY}, &GameCounters::headshotKills, head},
        {"once in each zone", {HEAD, BODY, LEGS}, &GameCounters::bodyshotKills, body},
        {"head and legs even", {LEGS, LEGS, HEAD, HEAD}, &GameCounters::bodyshotKills, body},
        {"more legs than body", {BODY, LEGS, LEGS}, &GameCounters::legshotKills, legs},
        {"head then a blast", {HEAD, HEAD, NONE}, &GameCounters::bodyshotKills, body},
    };
    const Kills zoneKills[] = {&GameCounters::headshotKills, &GameCounters::bodyshotKills,
                               &GameCounters::legshotKills};
    for (int round = 0; round < 4; ++round)
        for (const Case& c : cases) {
            Reset();
            Zombie* zombie = zombies.Standing(500, ZOMBIE_TYPE_TOUGH);
            for (size_t i = 0; i < c.hits.size(); ++i) {
                const float damage = i + 1 == c.hits.size() ? 1000 : 1;
                const Zone zone = c.hits[i];
                if (zone == NONE)
                    hits.Blast(zombie, -50 * Wu(), damage);
                else
                    hits.Shoot(zombie, zone == HEAD ? 80 * Wu() : zone == BODY ? 0 : -60 * Wu(), damage);
                ASSERT_EQ(zombie->IsDead(), i + 1 == c.hits.size()) << c.name;
            }
            EXPECT_TRUE(c.deaths.count(zombie->state)) << c.name << " died by " << zombie->state;
            for (Kills k : zoneKills)
                EXPECT_EQ(Counters().*k, int(k == c.counter)) << c.name;
            EXPECT_EQ(Counters().kills, 1) << c.name;
            // The kill's 10, and 5 more for a headshot, 10 for a legshot.
            const int extra = c.counter == &GameCounters::headshotKills  ? 5
                              : c.counter == &GameCounters::legshotKills ? 10
                                                                         : 0;
            EXPECT_EQ(Counters().score, 10 + extra) << c.name;
            if (c.counter == &GameCounters::legshotKills) {
                const float scale = zombie->CalcDistanceScale();
                EXPECT_GE(zombie->knockbackSpeed, 500 * Wu() * scale) << c.name;
                EXPECT_LE(zombie->knockbackSpeed, 1000 * Wu() * scale) << c.name;
            }
        }
}

// In the air or thrown, the smallest hit is the end: it bursts and is counted as its kind of kill.
TEST_F(ZombieDamageTest, AnyPelletKillsAFallingZombieInTheAirAndAThrownOne) {
    struct Case {
        const char* name;
        std::function<Zombie*()> bring;
        Kills counter;
        bool playerDead;
        int points; // a falling zombie shot in the air gives 10 more
    };
    auto inTheAir = [this] {
        Zombie* zombie = zombies.Falling(600 * Wu(), ZOMBIE_TYPE_TOUGH);
        StepUntil([&] { return zombie->IsFalling(); });
        Step(3);
        EXPECT_FALSE(zombie->landed);
        return zombie;
    };
    auto thrown = [this] { return zombies.Throwing(ZOMBIE_TYPE_TOUGH); };
    const Case cases[] = {
        {"falling", inTheAir, &GameCounters::fallingKills, false, 20},
        {"thrown", thrown, &GameCounters::throwingKills, false, 10},
        {"thrown at a dead player", thrown, nullptr, true, 0},
    };
    for (const Case& c : cases) {
        Reset();
        if (c.playerDead) player->SetPlayerState(Player::PLAYER_STATE_DEAD, true);
        Zombie* zombie = c.bring();
        zombie->TakeDamage(zombie->GetPosition(), 0.01f, false);
        EXPECT_EQ(zombie->state, Zombie::ZOMBIE_STATE_EXPLODED) << c.name;
        EXPECT_EQ(hits.Count<ZombieExplode>(), 1) << c.name;
        EXPECT_EQ(hits.Count<BloodStreak>(), 10) << c.name;
        EXPECT_EQ(hits.Count<BloodStreak2>(), 15) << c.name;
        EXPECT_EQ(hits.Count<BloodDrop>(), 6) << c.name;
        EXPECT_EQ(Sounds("explode_b1", "explode_b2"), 1) << c.name;
        EXPECT_EQ(Counters().kills, c.counter ? 1 : 0) << c.name;
        if (c.counter) {
            EXPECT_EQ(Counters().*c.counter, 1) << c.name;
        }
        EXPECT_EQ(Counters().score, c.points) << c.name;
        Step();
        EXPECT_TRUE(Gone(zombie)) << c.name;
    }
}

// Landing, a falling zombie takes double and a bombie single damage, and neither flinches; in the air a
// bombie takes one and a half.
TEST_F(ZombieDamageTest, ZombiesComingDownTakeTheirSituationsShare) {
    struct Case {
        const char* name;
        bool bombie, landing;
        float share;
    };
    for (const Case& c :
         {Case{"falling, landing", false, true, 2}, Case{"bombie, in the air", true, false, 1.5f},
          Case{"bombie, landing", true, true, 1}}) {
        Reset();
        Zombie* zombie =
            c.bombie ? zombies.Bombie(ZOMBIE_TYPE_TOUGH) : zombies.Falling(600 * Wu(), ZOMBIE_TYPE_TOUGH);
        const State state = c.bombie ? Zombie::ZOMBIE_STATE_JUMPING_IN : Zombie::ZOMBIE_STATE_FALLING;
        StepUntil([&] { return zombie->state == state && (c.landing ? zombie->IsLanding() : true); });
        const float before = zombie->hitPoints;
        zombie->TakeDamage(zombie->GetPosition(), 10, false);
        EXPECT_NEAR(before - zombie->hitPoints, c.share * hits.Base(zombie, 10), 1e-3) << c.name;
        EXPECT_EQ(zombie->state, state) << c.name;
        EXPECT_EQ(zombie->bodyHits, 1) << c.name;
    }
}

// A falling zombie shot dead as it lands is still a falling kill, not a bodyshot.
TEST_F(ZombieDamageTest, AFallingZombieKilledLandingCountsAsAFallingKill) {
    Zombie* zombie = zombies.Falling(600 * Wu());
    StepUntil([&] { return zombie->IsLanding(); });
    zombie->TakeDamage(zombie->GetPosition(), 1000, false);
    EXPECT_TRUE(IsDeathAnimation(zombie) || zombie->state == Zombie::ZOMBIE_STATE_EXPLODED2) << zombie->state;
    EXPECT_EQ(Counters().fallingKills, 1);
    EXPECT_EQ(Counters().bodyshotKills, 0);
    EXPECT_EQ(Counters().kills, 1);
}

// Walking away: the roll for its death starts at 2, and the back kill is reported first, before it falls.
TEST_F(ZombieDamageTest, AZombieKilledWalkingAwayNeverFallsBackwardsAndReportsTheBackKillFirst) {
    for (bool back : {false, true}) {
        Zombie* zombie = zombies.Standing(500, ZOMBIE_TYPE_NORMAL, back);
        std::set<State> deaths;
        for (int i = 0; i < 200; ++i) {
            const Zombie::KillPlan plan = zombie->PlanGroundKill(true);
            deaths.insert(plan.death);
            ASSERT_EQ(plan.reportCount, back ? 2 : 1);
            EXPECT_EQ(plan.reportsBeforeDeath, plan.reportCount) << "a bodyshot is reported standing";
            EXPECT_TRUE(plan.reports[0] ==
                        (back ? &PlayField::OnZombieBackKill : &PlayField::OnZombieBodyshotKill));
            if (back) {
                EXPECT_TRUE(plan.reports[1] == &PlayField::OnZombieBodyshotKill);
            }
        }
        EXPECT_EQ(deaths.count(Zombie::ZOMBIE_STATE_DEATH3), back ? 0u : 1u);
        EXPECT_EQ(deaths.size(), back ? 5u : 6u);

        zombie->headHits = 1; // a headshot falls after its back kill, and is reported lying
        const Zombie::KillPlan plan = zombie->PlanGroundKill(false);
        ASSERT_EQ(plan.reportCount, back ? 2 : 1);
        EXPECT_EQ(plan.reportsBeforeDeath, back ? 1 : 0);
        EXPECT_TRUE(plan.reports[plan.reportCount - 1] == &PlayField::OnZombieHeadshotKill);
        EXPECT_TRUE(plan.reports[0] ==
                    (back ? &PlayField::OnZombieBackKill : &PlayField::OnZombieHeadshotKill));
        Reset();
    }
    // Carried out: ten more for the back kill, no second kill.
    Zombie* zombie = zombies.Standing(500, ZOMBIE_TYPE_NORMAL, true);
    hits.Shoot(zombie, 0, 1000);
    EXPECT_EQ(Counters().kills, 1);
    EXPECT_EQ(Counters().bodyshotKills, 1);
    EXPECT_EQ(Counters().score, 20);
}

// A blast sprays blood away from its side, never pushes a corpse towards itself, and pushes one on its
// right away only while it is within 200 wu.
TEST_F(ZombieDamageTest, ABlastFromTheRightSpraysLeftAndKnocksNothingBack) {
    Zombie* zombie = zombies.Standing(500);
    hits.Blast(zombie, 60 * Wu(), 1);
    EXPECT_EQ(zombie->state, Zombie::ZOMBIE_STATE_HIT);
    for (BloodStreak* streak : hits.ActiveOf<BloodStreak>()) {
        EXPECT_GE(Degrees(streak->direction), 115);
        EXPECT_LE(Degrees(streak->direction), 245);
    }
    for (BloodStreak2* streak : hits.ActiveOf<BloodStreak2>()) {
        EXPECT_GE(Degrees(streak->velocity), 173);
        EXPECT_LE(Degrees(streak->velocity), 187);
    }
    for (BloodDrop* drop : hits.ActiveOf<BloodDrop>()) {
        EXPECT_GE(Degrees(drop->velocity), 85);
        EXPECT_LE(Degrees(drop->velocity), 185);
    }

    struct Case {
        float dxWu;
        bool pushes;
    };
    for (const Case& c : {Case{60, false}, Case{250, false}, Case{-60, true}, Case{-250, false}}) {
        std::set<State> slid;
        for (int i = 0; i < 40; ++i) {
            Reset();
            zombie = zombies.Standing(500);
            hits.Blast(zombie, c.dxWu * Wu(), 1000);
            ASSERT_TRUE(zombie->IsDead());
            const bool knocked =
                zombie->state >= Zombie::ZOMBIE_STATE_DEATH3 && zombie->state <= Zombie::ZOMBIE_STATE_DEATH5;
            if (c.pushes && knocked) {
                EXPECT_GT(zombie->knockbackSpeed, 0) << c.dxWu;
                slid.insert(zombie->state);
            } else {
                EXPECT_LE(zombie->knockbackSpeed, 0) << c.dxWu << " died by " << zombie->state;
            }
            EXPECT_EQ(Counters().bodyshotKills, 1);
        }
        if (c.pushes) {
            EXPECT_FALSE(slid.empty());
        }
    }
}

// A bombie on the ground dies as a bombie only (and as one walking away while it does), blows apart and
// hurts the zombies around it.
TEST_F(ZombieDamageTest, ABombieKilledOnTheGroundBlowsUpAndHurtsItsNeighbours) {
    for (bool back : {true, false}) {
        Reset();
        Zombie* bombie = zombies.Bombie();
        ASSERT_NE(StepUntil([&] { return bombie->state == Zombie::ZOMBIE_STATE_WALKING; }), -1);
        if (!back) StepUntil([&] { return !bombie->walkingBack; });
        ASSERT_EQ(bombie->IsWalkingBack(), back);
        Zombie* near = zombies.Standing(bombie->GetPositionX() / Wu() + 120, ZOMBIE_TYPE_TOUGH);
        Zombie* far = zombies.Standing(bombie->GetPositionX() / Wu() + 700);
        hits.Shoot(bombie, 80 * Wu(), 1000);

        EXPECT_EQ(bombie->state, Zombie::ZOMBIE_STATE_EXPLODED3);
        EXPECT_EQ(Counters().kills, 1);
        EXPECT_EQ(Counters().bombieKills, 1);
        EXPECT_EQ(Counters().headshotKills + Counters().bodyshotKills + Counters().legshotKills, 0);
        EXPECT_EQ(Counters().score, back ? 20 : 10);
        ASSERT_EQ(hits.Count<ZombieExplode>(), 1);
        EXPECT_TRUE(hits.ActiveOf<ZombieExplode>()[0]->isBombie);
        EXPECT_EQ(Sounds("explode_b1", "explode_b2"), 1);
        EXPECT_LT(near->hitPoints, near->maxHitPoints - 25);
        EXPECT_EQ(far->hitPoints, far->maxHitPoints);
        EXPECT_EQ(hits.Count<ZombieHead>(), 0);
    }
}

// Two bombies side by side in the air: each one's blast kills the other, and each is counted once.
TEST_F(ZombieDamageTest, TwoBombiesInTheAirBlowEachOtherUpOnce) {
    Zombie* a = zombies.Bombie();
    Zombie* b = zombies.Bombie();
    StepUntil([&] { return a->IsJumpingIn(); });
    Step(3);
    ASSERT_FALSE(a->landed);
    a->TakeDamage(a->GetPosition(), 1000, false);
    EXPECT_EQ(a->state, Zombie::ZOMBIE_STATE_EXPLODED3);
    EXPECT_EQ(b->state, Zombie::ZOMBIE_STATE_EXPLODED3);
    EXPECT_EQ(Counters().kills, 2);
    EXPECT_EQ(Counters().bombieKills, 2);
    EXPECT_EQ(hits.Count<ZombieExplode>(), 2);
}

// Only the head is out: it bursts in a ring of blood. Out of the hole, the zombie is blown apart.
TEST_F(ZombieDamageTest, ARisingZombieShotDeadBurstsItsHeadOrBlowsApart) {
    Zombie* zombie = zombies.Rising(500 * Wu(), true);
    zombie->TakeDamage(zombie->GetPosition(), 5, false);
    EXPECT_EQ(zombie->state, Zombie::ZOMBIE_STATE_PREPARE_RISING) << "no flinch";
    EXPECT_EQ(hits.Count<BloodStreak>(), 5);
    Reset();

    zombie = zombies.Rising(500 * Wu(), true);
    zombie->TakeDamage(zombie->GetPosition(), 1000, false);
    EXPECT_EQ(zombie->state, Zombie::ZOMBIE_STATE_DEAD);
    EXPECT_EQ(Counters().kills, 1);
    EXPECT_EQ(Counters().score, 10 + 20);
    EXPECT_EQ(hits.Count<BloodDrop>(), 18);
    EXPECT_EQ(hits.Count<BloodStreak>(), 18);
    EXPECT_EQ(hits.Count<ZombieExplode>(), 0);
    EXPECT_EQ(Sounds("explode_s1", "explode_s2"), 1);
    Step();
    EXPECT_TRUE(Gone(zombie));

    std::set<State> seen;
    for (int i = 0; i < 24; ++i) {
        Reset();
        zombie = zombies.Rising(500 * Wu(), i % 2 == 0);
        StepUntil([&] { return zombie->IsRising(); });
        zombie->TakeDamage(zombie->GetPosition(), 1000, false);
        seen.insert(zombie->state);
        EXPECT_EQ(Counters().kills, 1);
        EXPECT_EQ(hits.Count<ZombieExplode>(), 1);
    }
    EXPECT_EQ(seen, (std::set<State>{Zombie::ZOMBIE_STATE_EXPLODED, Zombie::ZOMBIE_STATE_EXPLODED2}));
}

// Still swinging in from the top, a zombie hurt by a blast goes on swinging instead of walking in the sky.
TEST_F(ZombieDamageTest, AZombieSwingingInIsHurtWithoutFlinching) {
    Zombie* falling = zombies.Falling(600 * Wu());
    Zombie* bombie = zombies.Bombie();
    Step();
    for (Zombie* zombie : {falling, bombie}) {
        const State state = zombie->state;
        hits.Blast(zombie, 30 * Wu(), 10);
        EXPECT_LT(zombie->hitPoints, zombie->maxHitPoints);
        EXPECT_EQ(zombie->state, state);
    }
    EXPECT_NE(StepUntil([&] { return falling->IsFalling() && bombie->IsJumpingIn(); }), -1);
}

// A dead zombie takes nothing more: no blood, no second kill.
TEST_F(ZombieDamageTest, ADeadZombieIgnoresFurtherHits) {
    Zombie* zombie = zombies.Standing(500);
    hits.Shoot(zombie, 0, 1000);
    const int blood = hits.BloodCount();
    const float hitPoints = zombie->hitPoints;
    const State state = zombie->state;
    hits.Shoot(zombie, 80 * Wu(), 1000);
    hits.Blast(zombie, 10 * Wu(), 1000);
    EXPECT_EQ(hits.BloodCount(), blood);
    EXPECT_EQ(zombie->hitPoints, hitPoints);
    EXPECT_EQ(zombie->state, state);
    EXPECT_EQ(Counters().kills, 1);
}

} // namespace
} // namespace gametest
