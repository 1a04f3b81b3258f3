// One zombie at a time: the kind and speed level the walking channel gives it, where each entry brings it
// in, the molehill of a riser, the throwers' kinds by wave, and the creation from the pool.
#include "PlayFixture.h"
#include "WaveDriver.h"

#include "Game/objects/Molehill.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <functional>

namespace gametest {
namespace {

// The tests put a known schedule into the layer through the wave driver, ask the layer for zombies
// and read the newest one back from the driver. Most outcomes hang on random draws, so they are
// judged over many spawns, by the lowest and highest value seen and the count of each kind.
// Spawning uses up the budgets in the schedule: a test that wants the same odds for every zombie
// sets the schedule again before each spawn, and a test of the budgets lets them run down.
class SpawningTest : public PlayFixture {
protected:
    void SetUp() override {
        // The driver is built with the test object, before SetUp runs, so it is started only here,
        // once the base fixture is set up.
        PlayFixture::SetUp();
        waves.Start();
    }
    // `spawns` zombies of `kind`, the schedule arranged afresh before each; the speed levels seen.
    struct Seen {
        // Both start outside the levels 0 to 10 expected here, so the first zombie replaces them;
        // with no spawns they would stay at 100 and -1.
        int lowest = 100, highest = -1;
        int count[kZombieTypeCount] = {};
    };
    Seen Spawn(EWalkingZombieType kind, int spawns, const std::function<void(WalkingChannel&)>& arrange) {
        Seen seen;
        for (int i = 0; i < spawns; ++i) {
            // A fresh schedule gives back the budget the last zombie spent. With a fast budget of
            // 1 all 60 zombies of a row can be fast; without the reset only the first could.
            WaveSchedule s = WaveDriver::Idle();
            arrange(s.walking);
            waves.Set(s);
            layer->SpawnZombieWalking(kind);
            Zombie* z = waves.Last();
            seen.lowest = std::min(seen.lowest, z->speedLevel);
            seen.highest = std::max(seen.highest, z->speedLevel);
            ++seen.count[z->zombieType];
        }
        return seen;
    }

    WaveDriver waves{layer};
};

// Each row must reach both ends of its range, not just stay inside it, so a bonus that is too
// narrow fails as surely as one that is too wide.
TEST_F(SpawningTest, SpeedLevelsByKindAndBonus) {
    struct Case {
        const char* what;
        EWalkingZombieType kind;
        std::function<void(WalkingChannel&)> arrange;
        EZombieType type;
        int lowest, highest;
    };
    const Case cases[] = {
        {"plain walker", WALKING_ZOMBIE_NORMAL,
         [](WalkingChannel& w) {
             // Equal ends pin the base level, so any spread in the result comes from the bonus
             // alone.
             w.speedLevel = {2, 2};
         },
         ZOMBIE_TYPE_NORMAL, 2, 2},
        {"sped-up walker", WALKING_ZOMBIE_NORMAL,
         [](WalkingChannel& w) {
             w.speedLevel = {2, 2};
             // The speed-up adds 2 to 4 levels, which turns the base of 2 into 4 to 6. A chance of
             // 100 is already certain here, since a plain 2 would break the lowest value.
             w.speedUpChance = 100;
             w.speedUpBudget = 1;
         },
         ZOMBIE_TYPE_NORMAL, 4, 6},
        {"fast walker", WALKING_ZOMBIE_NORMAL,
         [](WalkingChannel& w) {
             w.speedLevel = {2, 2};
             // The kinds' chances need 101 to be certain, because the draw must lie strictly below
             // the chance: a draw of 100 would fail against 100. Being fast adds 3 to 5 levels.
             w.fastChance = 101;
             w.fastBudget = 1;
         },
         ZOMBIE_TYPE_FAST, 5, 7},
        {"fast and sped up, at most 10", WALKING_ZOMBIE_NORMAL,
         [](WalkingChannel& w) {
             // Even the smallest bonuses pass the limit, 6 + 2 + 3 = 11, so every zombie ends at
             // exactly 10.
             w.speedLevel = {6, 6};
             w.speedUpChance = 100;
             w.speedUpBudget = 1;
             w.fastChance = 101;
             w.fastBudget = 1;
         },
         ZOMBIE_TYPE_FAST, 10, 10},
        {"tough walker", WALKING_ZOMBIE_NORMAL,
         [](WalkingChannel& w) {
             // Being tough takes 5 levels off, 7 - 5 = 2; in the next row 3 - 5 would be -2 and is
             // held at 0.
             w.speedLevel = {7, 7};
             w.toughChance = 101;
             w.toughBudget = 1;
         },
         ZOMBIE_TYPE_TOUGH, 2, 2},
        {"tough, never below 0", WALKING_ZOMBIE_NORMAL,
         [](WalkingChannel& w) {
             w.speedLevel = {3, 3};
             w.toughChance = 101;
             w.toughBudget = 1;
         },
         ZOMBIE_TYPE_TOUGH, 0, 0},
        {"a 1 % chance strictly below never succeeds", WALKING_ZOMBIE_NORMAL,
         [](WalkingChannel& w) {
             w.speedLevel = {2, 2};
             w.fastChance = 1;
             // The budget is ample, so only the failed chance can keep these zombies normal.
             w.fastBudget = 10;
         },
         ZOMBIE_TYPE_NORMAL, 2, 2},
        {"faller: one slower, never sped up", WALKING_ZOMBIE_FALLING,
         [](WalkingChannel& w) {
             w.speedLevel = {2, 2};
             w.speedUpChance = 100;
             w.speedUpBudget = 1;
         },
         ZOMBIE_TYPE_NORMAL, 1, 1},
        {"bombie: 3 to 5 faster", WALKING_ZOMBIE_BOMBIE,
         [](WalkingChannel& w) {
             w.speedLevel = {2, 2};
         },
         ZOMBIE_TYPE_NORMAL, 5, 7},
        {"the base range", WALKING_ZOMBIE_NORMAL,
         [](WalkingChannel& w) {
             w.speedLevel = {1, 3};
         },
         ZOMBIE_TYPE_NORMAL, 1, 3},
    };
    for (const Case& c : cases) {
        // If the three levels of a range are equally likely, 60 spawns miss a given end with a
        // chance of (2/3)^60, which is next to nothing.
        const Seen seen = Spawn(c.kind, 60, c.arrange);
        EXPECT_EQ(seen.count[c.type], 60) << c.what;
        EXPECT_EQ(seen.lowest, c.lowest) << c.what;
        EXPECT_EQ(seen.highest, c.highest) << c.what;
    }
}

TEST_F(SpawningTest, BudgetsRunOutAndBothKindsShareTheDraws) {
    waves.Set(WaveDriver::Idle());
    waves.ChangeWalking([](WalkingChannel& w) {
        w.fastChance = 101;
        w.fastBudget = 2;
        w.speedUpChance = 100;
        w.speedUpBudget = 1;
    });
    // This has to refer to the live schedule, not a copy, as the budgets are read through it after
    // the four spawns.
    const WalkingChannel& w = waves.Walking();
    for (int i = 0; i < 4; ++i)
        layer->SpawnZombieWalking(WALKING_ZOMBIE_NORMAL);
    EXPECT_EQ(w.fastBudget, 0);
    EXPECT_EQ(w.speedUpBudget, 0);
    EXPECT_EQ(waves.Last()->zombieType, ZOMBIE_TYPE_NORMAL) << "after the budget";

    // With both budgets left a draw picks which kind is tried.
    const Seen both = Spawn(WALKING_ZOMBIE_NORMAL, 200, [](WalkingChannel& c) {
        c.fastChance = c.toughChance = 101;
        c.fastBudget = c.toughBudget = 5;
    });
    EXPECT_EQ(both.count[ZOMBIE_TYPE_NORMAL], 0);
    // An even draw gives about 100 of each kind in 200 spawns; 70 leaves wide room for chance.
    EXPECT_GT(both.count[ZOMBIE_TYPE_FAST], 70);
    EXPECT_GT(both.count[ZOMBIE_TYPE_TOUGH], 70);

    // The draw's fast try is the only try: when it fails the zombie comes normal.
    const Seen noSecondTry = Spawn(WALKING_ZOMBIE_NORMAL, 200, [](WalkingChannel& c) {
        // The budget keeps the fast kind in the draw although its chance can never succeed. If a
        // failed try went on to the tough kind, whose chance is certain, no normal zombie would
        // come at all.
        c.fastChance = 0;
        c.fastBudget = 5;
        c.toughChance = 101;
        c.toughBudget = 5;
    });
    EXPECT_EQ(noSecondTry.count[ZOMBIE_TYPE_FAST], 0);
    EXPECT_GT(noSecondTry.count[ZOMBIE_TYPE_NORMAL], 70);
    EXPECT_GT(noSecondTry.count[ZOMBIE_TYPE_TOUGH], 70);
}

TEST_F(SpawningTest, SprintersAreWalkersOnlyWhileTheBudgetLasts) {
    auto arrange = [&](WalkingChannel& w) {
        w.sprintChance = 101;
        w.sprintBudget = 2;
        // The bounds are cut to whole units in the same way as in the checks below, so the two
        // agree exactly.
        w.boostDistance = {int(0.6f * W()), int(0.8f * W())};
    };
    waves.Set(WaveDriver::Idle());
    waves.ChangeWalking(arrange);
    for (int i = 0; i < 3; ++i) {
        layer->SpawnZombieWalking(WALKING_ZOMBIE_NORMAL);
        Zombie* z = waves.Last();
        if (i < 2) {
            EXPECT_GE(z->boostSpeedLevel, 3);
            EXPECT_LE(z->boostSpeedLevel, 5);
            EXPECT_GE(z->boostPositionX, int(0.6f * W()));
            EXPECT_LE(z->boostPositionX, int(0.8f * W()));
        } else {
            EXPECT_EQ(z->boostSpeedLevel, 0) << "the budget is spent";
        }
    }
    // The schedule is renewed because the walkers spent the budget. A faller comes from the same
    // channel with a certain chance, yet must neither sprint nor take from the budget, which stays
    // at 2.
    waves.Set(WaveDriver::Idle());
    waves.ChangeWalking(arrange);
    layer->SpawnZombieFalling();
    EXPECT_EQ(waves.Last()->boostSpeedLevel, 0);
    EXPECT_EQ(waves.Walking().sprintBudget, 2);
}

TEST_F(SpawningTest, FallersDropNearerThePlayerInLaterWaves) {
    for (const int wave : {1, 30}) {
        Arrange().Wave(wave);
        // The nearest drop point moves in by 0.01 of the width per wave and stops at half: 0.69 in
        // wave 1, and 0.5 in wave 30, where the formula alone would give 0.4.
        const float g = std::max(0.7f - 0.01f * float(wave), 0.5f);
        float lo = 1e9f, hi = 0;
        bool layers[11] = {};
        for (int i = 0; i < 150; ++i) {
            layer->SpawnZombieFalling();
            const float x = waves.Last()->GetPositionX();
            lo = std::min(lo, x);
            hi = std::max(hi, x);
            layers[waves.Last()->layer] = true;
        }
        EXPECT_GE(lo, g * W()) << "wave " << wave;
        // The lowest drop must also come close to the bound, which shows that the range begins
        // there and not further right.
        EXPECT_LT(lo, (g + 0.01f) * W()) << "wave " << wave;
        EXPECT_LE(hi, 0.8f * W()) << "wave " << wave;
        EXPECT_EQ(std::count(std::begin(layers), std::end(layers), true), 11) << "every depth layer";
    }
}

TEST_F(SpawningTest, RisersComeUpRightInFrontOfThePlayerOnAMolehill) {
    const float width = player->GetSizeX();
    // Risers appear between 0.8 and 1.0 player widths to the right of the player's position: for a
    // width of 100 at x 200, from 280 to 300.
    const float a = player->GetPositionX() + 0.8f * width, b = a + 0.2f * width;
    int facing = 0;
    for (int i = 0; i < 200; ++i) {
        waves.Set(WaveDriver::Idle());
        const ObjectPool<Molehill>& hills = layer->View().pools.Get<Molehill>();
        // Earlier hills may still be active, so the count is compared with the one just before the
        // spawn, and the new hill is taken from the list's tail.
        const int molehills = Active(hills);
        layer->SpawnZombieRising();
        Zombie* z = waves.Last();
        EXPECT_GE(z->GetPositionX(), a);
        EXPECT_LE(z->GetPositionX(), b);
        ASSERT_EQ(Active(hills), molehills + 1);
        Molehill* hill = hills.activeList.GetTail()->value;
        EXPECT_FLOAT_EQ(hill->GetPositionX(), z->GetPositionX());
        EXPECT_FLOAT_EQ(hill->GetPositionY(), z->GetOnGroundPositionY() - 76.8f * Wu());
        EXPECT_EQ(hill->GetBaseSprite()->getZOrder(), PlayLayer::GetZOrderForLayer(z->layer) + 5);
        if (z->risesFacingPlayer) {
            ++facing;
            EXPECT_GE(z->speedLevel, 3) << "a normal one facing the player";
            EXPECT_LE(z->speedLevel, 4);
        } else {
            EXPECT_EQ(z->speedLevel, 0) << "the wave's base speed";
        }
    }
    // The bounds allow between an eighth and two fifths of the 200 risers to face the player.
    EXPECT_GT(facing, 25);
    EXPECT_LT(facing, 80);

    // Facing risers move by their kind.
    const struct {
        std::function<void(WalkingChannel&)> arrange;
        EZombieType type;
        int lowest, highest;
    } kinds[] = {
        {[](WalkingChannel& w) { w.fastChance = 101, w.fastBudget = 1; }, ZOMBIE_TYPE_FAST, 5, 6},
        {[](WalkingChannel& w) { w.toughChance = 101, w.toughBudget = 1; }, ZOMBIE_TYPE_TOUGH, 1, 2}};
    for (const auto& k : kinds) {
        int lowest = 100, highest = -1, seen = 0;
        for (int i = 0; i < 200; ++i) {
            waves.Set(WaveDriver::Idle());
            waves.ChangeWalking(k.arrange);
            layer->SpawnZombieRising();
            Zombie* z = waves.Last();
            ASSERT_EQ(z->zombieType, k.type);
            // The ranges hold for risers facing the player only; the others would spoil the lowest
            // value.
            if (!z->risesFacingPlayer) continue;
            ++seen;
            lowest = std::min(lowest, z->speedLevel);
            highest = std::max(highest, z->speedLevel);
        }
        // Too few facing risers could miss an end of the range by chance, so this is settled
        // before the exact comparison.
        ASSERT_GT(seen, 10);
        EXPECT_EQ(lowest, k.lowest);
        EXPECT_EQ(highest, k.highest);
    }
}

TEST_F(SpawningTest, ThrowersByWaveFlyFromLayerZero) {
    struct Case {
        int wave;
        bool normal, fast, tough; // kinds that come
    };
    for (const Case c :
         {Case{3, true, false, false}, Case{5, true, true, false}, Case{6, true, true, true}}) {
        Arrange().Wave(c.wave);
        int count[kZombieTypeCount] = {};
        for (int i = 0; i < 60; ++i) {
            layer->SpawnZombieThrowing();
            Zombie* z = waves.Last();
            EXPECT_EQ(z->layer, 0);
            EXPECT_FALSE(z->walksOnGround);
            ++count[z->zombieType];
        }
        // Comparing presence with the expected flag checks both ways: a kind that is due must
        // come, and one that is not must stay away.
        EXPECT_EQ(count[ZOMBIE_TYPE_NORMAL] > 0, c.normal) << "wave " << c.wave;
        EXPECT_EQ(count[ZOMBIE_TYPE_FAST] > 0, c.fast) << "wave " << c.wave;
        EXPECT_EQ(count[ZOMBIE_TYPE_TOUGH] > 0, c.tough) << "wave " << c.wave;
    }
    // The throw speed is set for the wave: 10 wu per second faster per wave, at most 1000 wu.
    Arrange().Wave(30);
    layer->SpawnZombieThrowing();
    EXPECT_GE(waves.Last()->throwSpeed, 900 * Wu() - 0.01f);
    EXPECT_LE(waves.Last()->throwSpeed, 1000 * Wu() + 0.01f);

    // Two throws against a budget of 1 with a certain chance: the budget must stop at 0 and not go
    // on to -1.
    waves.Change([](WaveSchedule& s) {
        s.throwing.variantChance = 100;
        s.throwing.variantBudget = 1;
    });
    layer->SpawnZombieThrowing();
    layer->SpawnZombieThrowing();
    EXPECT_EQ(waves.Schedule().throwing.variantBudget, 0);
}

TEST_F(SpawningTest, EveryCreationSetsUpOnTheLayerJoinsTheTailAndEndsACleanSpell) {
    const std::function<Zombie*()> creations[] = {
        [&] { return layer->CreateZombieWalking(ZOMBIE_TYPE_FAST, 4); },
        [&] { return layer->CreateZombieFalling(ZOMBIE_TYPE_NORMAL, 4, 900); },
        [&] { return layer->CreateZombieBombie(ZOMBIE_TYPE_TOUGH, 4); },
        [&] { return layer->CreateZombieRising(ZOMBIE_TYPE_NORMAL, 4, 300, true); },
        [&] { return layer->CreateZombieThrowing(ZOMBIE_TYPE_FAST, false); },
    };
    for (const auto& create : creations) {
        // The flag is raised again before each creation, so every one of the five has to clear it
        // itself.
        Arrange().CleanStageBonusGiven(true);
        Zombie* z = create();
        EXPECT_EQ(waves.Last(), z);
        EXPECT_EQ(z->parentNode, layer);
        EXPECT_EQ(director.getScheduler().getPriority(z), -2);
        EXPECT_FALSE(layer->View().cleanStageBonusGiven);
        EXPECT_FALSE(z->IsDead());
    }
    // One place for each entry of the creations list, filled in order of creation since new
    // zombies join the tail. Another creation needs a larger array here and a new live count
    // below.
    int layers[5];
    int i = 0;
    for (auto it = layer->View().pools.Get<Zombie>().activeList.GetHead(); it; it = it->next)
        layers[i++] = it->value->layer;
    EXPECT_EQ(layers[0], 4);
    EXPECT_EQ(layers[3], 4);
    EXPECT_EQ(layers[4], 0) << "thrown zombies fly on the nearest layer";
    EXPECT_EQ(waves.Live(), 5);
}

} // namespace
} // namespace gametest
