// Think on the play layer of a running game, with schedules set by hand: the live cap, capped and skipped
// ticks, bursts, the end of a wave, the clean-stage bonus, the first thrower and the bombie interval of
// late waves, and the house-ad timer. Think is called directly, so the frame loop adds nothing.
#include "PlayFixture.h"
#include "WaveDriver.h"

#include "Game/objects/Item.h"

#include <cstdlib>

namespace gametest {
namespace {

// The tests change single values of the schedule through the driver and then call Think once per
// step they want to see. After Start the walking channel has 5 zombies left and one tick counted,
// which the expected numbers below build on.
class WavesTest : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        waves.Start();
    }
    void TearDown() override {
        // The flag sits in a shared instance that outlives the test, so it is turned off here,
        // where it also happens after a failed assertion.
        AppConfig::Instance()->setEnableHouseAds(false);
        PlayFixture::TearDown();
    }

    WaveDriver waves{layer};
};

// Three walkers fill a cap of 3, so all four channels have to hold back in the same Think. Holding
// back still counts the tick and draws new timers, but leaves the channels' remaining zombies
// untouched.
TEST_F(WavesTest, CappedTicksAndTimersReArmWithoutSpawning) {
    for (int i = 0; i < 3; ++i)
        waves.AddWalker();
    waves.Change([](WaveSchedule& s) {
        s.maxLiveZombies = 3;
        s.walking.tickTimer = 0;
        s.throwing.remaining = 4;
        s.bombie.remaining = 3;
        s.rising.remaining = 2;
    });
    // A reference into the running schedule, not a snapshot: the checks after Think read what
    // Think has changed.
    const WaveSchedule& s = waves.Schedule();
    waves.Think();

    EXPECT_EQ(waves.InPlay(), 3) << "nothing came";
    EXPECT_EQ(waves.Walking().tickCounter, 2) << "the tick still counts";
    EXPECT_GE(waves.Walking().tickTimer, 3.0f);
    EXPECT_LE(waves.Walking().tickTimer, 4.0f);
    EXPECT_EQ(waves.Walking().remaining, 5) << "a capped tick is lost, not owed";
    EXPECT_EQ(s.throwing.remaining, 4);
    EXPECT_EQ(s.bombie.remaining, 3);
    EXPECT_EQ(s.rising.remaining, 2);
    EXPECT_GE(s.throwing.timer, 2.0f) << "re-armed from its interval";
    EXPECT_GE(s.bombie.timer, 7.0f);
    EXPECT_GE(s.rising.timer, 10.0f);

    // A dying zombie leaves room under the cap, though it is still on the field.
    waves.Kill(waves.First());
    // Of the three walkers one is dying, which leaves two live ones. The due tick sends another:
    // four on the field, three of them live, and the count falls from 5 to 4.
    waves.ChangeWalking([](WalkingChannel& w) { w.tickTimer = 0; });
    waves.Think();
    EXPECT_EQ(waves.InPlay(), 4);
    EXPECT_EQ(waves.Live(), 3);
    EXPECT_EQ(waves.Walking().remaining, 4);
}

// Runs 200 s of frames at 60 a second without killing anything. The seed makes the draws
// repeatable, and the cap is checked after each frame because a burst or a second channel could
// overshoot it for a moment.
TEST_F(WavesTest, LiveCapHoldsThroughAWaveThatNeverLosesAZombie) {
    srand48(5);
    layer->PrepareWave(30, false);
    const int cap = waves.Schedule().maxLiveZombies;
    ASSERT_EQ(cap, 20);
    // The highest live count seen. Without it the test would also pass if hardly any zombie came,
    // since the cap alone is an upper bound.
    int most = 0;
    for (int frame = 0; frame < 200 * 60; ++frame) {
        waves.Think();
        ASSERT_LE(waves.Live(), cap) << "frame " << frame;
        most = std::max(most, waves.Live());
    }
    EXPECT_EQ(most, cap) << "the wave filled the field up to the cap";
    EXPECT_EQ(waves.InPlay(), cap);
    EXPECT_EQ(layer->View().counters.wave, 30) << "the wave cannot end while its zombies stand";
}

// With a skip chance of 100 each tick that may skip does so. Ticks 1 to 3 may not, ticks 4 and 5
// use up the budget of 2, and ticks 6 and 7 spawn again.
TEST_F(WavesTest, SkipsComeFromTheFourthTickWhileTheBudgetLasts) {
    waves.Change([](WaveSchedule& s) {
        s.walking.remaining = 100;
        s.walking.tickCounter = 0;
        s.walking.skipChance = 100;
        s.walking.skipBudget = 2;
        s.maxLiveZombies = 100;
    });
    // Entry 0 stays unused so that the index is the tick's number.
    int spawnedAt[8] = {};
    for (int tick = 1; tick <= 7; ++tick) {
        // Makes the walking tick due at once; otherwise each pass would have to wait for the
        // interval drawn by the last one.
        waves.ChangeWalking([](WalkingChannel& w) { w.tickTimer = 0; });
        const int before = waves.InPlay();
        waves.Think();
        spawnedAt[tick] = waves.InPlay() - before;
    }
    const int expected[8] = {0, 1, 1, 1, 0, 0, 1, 1};
    for (int tick = 1; tick <= 7; ++tick)
        EXPECT_EQ(spawnedAt[tick], expected[tick]) << "tick " << tick;
    EXPECT_EQ(waves.Walking().skipBudget, 0);
    // Five of the seven ticks spawned, 100 - 5 = 95: a skipped tick costs budget but no zombie.
    EXPECT_EQ(waves.Walking().remaining, 95);
}

// The tick takes one of the 3 zombies and starts a burst of 4. The burst draws on the same count,
// so just two more can come, and 4 - 2 = 2 of it stay pending for good.
TEST_F(WavesTest, BurstsSpawnOnTheirOwnTimerFromTheChannelsCount) {
    waves.ChangeWalking([](WalkingChannel& w) {
        w.remaining = 3;
        w.burst.chance = 100;
        w.burst.left = 1;
        w.burst.size = {4, 4};
        w.tickTimer = 0;
    });
    const WalkingChannel& w = waves.Walking();
    waves.Think();
    EXPECT_EQ(waves.InPlay(), 1);
    EXPECT_EQ(w.burst.left, 0);
    EXPECT_EQ(w.burst.pending, 4);
    // The delay is drawn from 0.5 to 1.5 s; the lower bound allows for one frame already taken off
    // it within the same Think.
    EXPECT_GE(w.burst.timer, 0.5f - kFrame);
    EXPECT_LE(w.burst.timer, 1.5f);

    // Five due bursts are offered though two zombies are left, so the last three passes must do
    // nothing and must not push the count below zero.
    for (int i = 0; i < 5; ++i) {
        waves.ChangeWalking([](WalkingChannel& c) { c.burst.timer = 0; });
        waves.Think();
    }
    EXPECT_EQ(waves.InPlay(), 3) << "bursts stop with the channel's last zombie";
    EXPECT_EQ(w.remaining, 0);
    EXPECT_EQ(w.burst.pending, 2);
}

// The end of a wave depends on the walking count and an empty field. The other channels still have
// zombies to send, with timers of 50 s so that none of them fires during the one Think.
TEST_F(WavesTest, WaveEndsWithThrowersBombiesAndRisersStillScheduled) {
    waves.Change([](WaveSchedule& s) {
        s.walking.remaining = 0;
        s.throwing.remaining = 5;
        s.throwing.timer = 50;
        s.bombie.remaining = 3;
        s.bombie.timer = 50;
        s.rising.remaining = 2;
        s.rising.timer = 50;
    });
    Arrange().Score(40);
    waves.Think();
    EXPECT_EQ(layer->View().counters.wave, 2);
    // The 40 points set above plus 100 for the wave. The clean-stage bonus cannot be the source,
    // as it is not given when no walkers are left.
    EXPECT_EQ(layer->View().counters.score, 140);
    EXPECT_STREQ(layer->View().banner.text, "WAVE 2");
    EXPECT_EQ(manager()->getBestWavesSurvived(), 1);
    // The new wave's own schedule.
    EXPECT_GE(waves.Schedule().walking.remaining, 10);
    EXPECT_LE(waves.Schedule().walking.remaining, 12);
    EXPECT_EQ(waves.Schedule().bombie.remaining, 0);
    EXPECT_EQ(waves.Schedule().rising.remaining, 0);
}

// One finished walking channel is held back for two reasons in turn: first a corpse still in the
// pool, then a dead player. Each obstacle is removed before the next is tested, and wave 2 follows
// once both are gone.
TEST_F(WavesTest, ADyingZombieHoldsTheWaveAndADeadPlayerHoldsIt) {
    waves.ChangeWalking([](WalkingChannel& w) { w.remaining = 0; });
    Zombie* dying = waves.AddWalker();
    waves.Kill(dying);
    waves.Think();
    EXPECT_EQ(layer->View().counters.wave, 1) << "every zombie must have retired";
    EXPECT_EQ(waves.Live(), 0);

    layer->ReleaseZombie(dying);
    // With a single life left, one hit is enough to kill; the assertion stops the test if it did
    // not, since the check after it would then mean nothing.
    player->lives = 1;
    player->TakeDamage();
    ASSERT_TRUE(player->IsDead());
    waves.Think();
    EXPECT_EQ(layer->View().counters.wave, 1) << "no next wave for a dead player";

    // Sets the player up afresh, alive again. The schedule was not touched, so the next Think
    // finds the same finished wave and moves on.
    player->Cleanup();
    player->Setup(layer, -1);
    waves.Think();
    EXPECT_EQ(layer->View().counters.wave, 2);
}

// 50 s into a wave whose field is clear, the last clean-stage bonus long ago.
class CleanStageTest : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        waves.Start();
        Arrange().Clock(50);
        // Clock 50 against a last bonus at 0 is well past the ten-second wait, and the score of 0
        // lets the tests read the bonus straight from it.
        Arrange().LastCleanStageBonusAt(0);
        Arrange().Score(0);
    }
    int Score() { return layer->View().counters.score; }

    WaveDriver waves{layer};
};

TEST_F(CleanStageTest, AnEmptyFieldBetweenTicksScoresOnceUntilSomethingComes) {
    waves.Think();
    EXPECT_EQ(Score(), 100);
    EXPECT_TRUE(layer->View().cleanStageBonusGiven);
    EXPECT_STREQ(layer->View().banner.text, "CLEAN STAGE BONUS +100");
    EXPECT_EQ(PlayCount("clean_stage"), 1);
    EXPECT_FLOAT_EQ(layer->View().lastCleanStageBonusTime, 50);

    // 20 s after the bonus the ten-second wait is over, so what holds back a second one here is
    // the flag that this clean spell has been paid.
    Arrange().Clock(70);
    waves.Think();
    EXPECT_EQ(Score(), 100) << "once per clean spell";

    // A zombie ends the spell; once it is gone the next one scores.
    Zombie* zombie = waves.AddWalker();
    // The flag drops when the zombie arrives, not when it leaves. The clock still stands at 70, 20
    // s after the first bonus, so the next Think pays again: 100 + 100.
    EXPECT_FALSE(layer->View().cleanStageBonusGiven);
    layer->ReleaseZombie(zombie);
    waves.Think();
    EXPECT_EQ(Score(), 200);
}

// Two separate conditions. An empty field before the first tick is no achievement, and the wait
// counts from the last bonus: 50 - 45 = 5 s is too soon, 55 - 45 = 10 s is just enough.
TEST_F(CleanStageTest, NoneBeforeTheFirstTickNorWithinTenSecondsOfTheLast) {
    waves.ChangeWalking([](WalkingChannel& w) { w.tickCounter = 0; });
    waves.Think();
    EXPECT_EQ(Score(), 0) << "the wave's first walker has not been sent";

    waves.ChangeWalking([](WalkingChannel& w) { w.tickCounter = 1; });
    Arrange().LastCleanStageBonusAt(45);
    waves.Think();
    EXPECT_EQ(Score(), 0) << "5 s after the last one";
    EXPECT_FALSE(layer->View().cleanStageBonusGiven);
    Arrange().Clock(55);
    waves.Think();
    EXPECT_EQ(Score(), 100) << "10 s after it";
}

// Each case starts from the idle schedule, under which an empty field would score, and spoils one
// condition. A new condition for the bonus needs a new case here.
TEST_F(CleanStageTest, NoneWhileZombiesLiveOrAChannelIsAboutToFire) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*arrange)(WaveSchedule&);
    };
    const Case cases[] = {
        {"walking tick under 2 s away", [](WaveSchedule& s) { s.walking.tickTimer = 1.9f; }},
        {"no walkers left", [](WaveSchedule& s) { s.walking.remaining = 0; }},
        {"walking burst due", [](WaveSchedule& s) { s.walking.burst = {0, 0, 1, 1.0f, {}, {}}; }},
        {"thrower due",
         [](WaveSchedule& s) {
             s.throwing.remaining = 1;
             s.throwing.timer = 1.5f;
         }},
        {"throwing burst due", [](WaveSchedule& s) { s.throwing.burst = {0, 0, 2, 0.5f, {}, {}}; }},
        {"bombie due",
         [](WaveSchedule& s) {
             s.bombie.remaining = 2;
             s.bombie.timer = 1.0f;
         }},
        {"bombie burst due", [](WaveSchedule& s) { s.bombie.burst = {0, 0, 1, 1.0f, {}, {}}; }},
        {"riser due",
         [](WaveSchedule& s) {
             s.rising.remaining = 1;
             s.rising.timer = 0.5f;
         }},
    };
    for (const Case& c : cases) {
        WaveSchedule s = WaveDriver::Idle();
        c.arrange(s);
        // No walking spawn may slip in while the case is checked.
        s.maxLiveZombies = 0;
        waves.Set(s);
        waves.Think();
        EXPECT_EQ(PlayCount("clean_stage"), 0) << c.what;
        EXPECT_FALSE(layer->View().cleanStageBonusGiven) << c.what;
    }
    // Back to the idle schedule, so that no channel can be the reason any more. One zombie is
    // dying and one is alive; the live one withholds the bonus.
    waves.Set(WaveDriver::Idle());
    waves.Kill(waves.AddWalker());
    waves.AddWalker();
    waves.Think();
    EXPECT_EQ(PlayCount("clean_stage"), 0) << "a live zombie";
}

// Draws whose first throwing timer runs out within the first frame; none below wave 21.
TEST_F(WavesTest, FromWaveEighteenTheFirstThrowerCanComeOnTheFirstThink) {
    // Counts over 4 waves with 20 seeds each, 80 draws in all. Each draw is checked exactly
    // against its own timer; the total at the end only makes sure that the immediate case came up
    // often enough.
    int atOnce = 0;
    for (int wave : {18, 19, 25, 40}) {
        for (int seed = 1; seed <= 20; ++seed) {
            // Empties the field and sets the player up again, so that a zombie thrown in an
            // earlier draw cannot be taken for this one's.
            layer->FreeAllObjects();
            player->Setup(layer, -1);
            srand48(seed);
            layer->PrepareWave(wave, false);
            // Read before Think, which counts the timer down and, when it fires, takes one from
            // the remaining throwers.
            const float timer = waves.Schedule().throwing.timer;
            const int throwers = waves.Schedule().throwing.remaining;
            EXPECT_LE(timer, 1.0f);
            waves.Think();
            bool thrown = false;
            // Walkers may be in the same pool, so a thrown zombie is told by its flag of not
            // walking on the ground.
            for (auto it = layer->View().pools.Get<Zombie>().activeList.GetHead(); it; it = it->next)
                thrown = thrown || !it->value->walksOnGround;
            EXPECT_EQ(thrown, timer < kFrame) << "wave " << wave << " seed " << seed;
            // The comparison counts as 1 or 0: one thrower fewer if the timer ran out within the
            // frame, otherwise the same number.
            EXPECT_EQ(waves.Schedule().throwing.remaining, throwers - (timer < kFrame));
            atOnce += thrown;
        }
    }
    EXPECT_GT(atOnce, 10) << "in the later waves most first throwers come at once";
}

TEST_F(WavesTest, FromWaveThirtyThreeTheBombieTimerIsDrawnBetweenTheBoundAndSeven) {
    srand48(3);
    layer->PrepareWave(40, false); // bound 15 - 10 = 5
    // The cap and the count lie far above the 200 draws, so neither can stop the channel halfway,
    // and with no bursts left the timer is drawn by ordinary spawns.
    waves.Change([](WaveSchedule& s) {
        s.maxLiveZombies = 1000;
        s.bombie.remaining = 1000;
        s.bombie.burst.left = 0;
    });
    const WaveSchedule& s = waves.Schedule();
    // Both start outside the range to be seen, so the first draw replaces them. With 200 draws
    // between 5 and 7 some must fall within 0.2 of either end.
    float lo = 10, hi = 0;
    for (int i = 0; i < 200; ++i) {
        waves.Change([](WaveSchedule& c) { c.bombie.timer = 0; });
        // A step of 1 ms keeps the timer read afterwards close to the value just drawn.
        waves.Think(0.001f);
        lo = std::min(lo, s.bombie.timer);
        hi = std::max(hi, s.bombie.timer);
    }
    EXPECT_GE(lo, 5.0f);
    EXPECT_LT(lo, 5.2f);
    EXPECT_LE(hi, 7.0f);
    EXPECT_GT(hi, 6.8f);
}

TEST_F(WavesTest, TheHouseAdComesEveryThirdOrFourthWaveAtItsTime) {
    AppConfig::Instance()->setEnableHouseAds(true);
    // From a count of 0, wave 2 is the first wave without an ad: the count goes to 1 and nothing
    // is armed.
    manager()->setHouseAdWaves(0);
    layer->PrepareWave(2, true);
    EXPECT_EQ(manager()->getHouseAdWaves(), 1);
    EXPECT_FLOAT_EQ(layer->View().houseAdDelay, 0);

    int quick = 0, slow = 0;
    for (int seed = 1; seed <= 20; ++seed) {
        srand48(seed);
        manager()->setHouseAdWaves(3); // the fourth wave: always its turn
        // Even seeds arm the quick ad and odd seeds the slow one, ten of each, which is why both
        // counters must end at 10.
        const bool quickAd = seed % 2 == 0;
        layer->PrepareWave(5, quickAd);
        EXPECT_EQ(manager()->getHouseAdWaves(), 0);
        const float d = layer->View().houseAdDelay;
        if (quickAd)
            quick += d >= 1 && d <= 2;
        else
            slow += d >= 15 && d <= 20;
    }
    EXPECT_EQ(quick, 10) << "1 to 2 s into a wave reached by clearing one";
    EXPECT_EQ(slow, 10) << "15 to 20 s into a wave a game starts with";

    // The first step of 0.03 s leaves 0.01 s of the 0.04, so nothing shows yet; the second runs
    // past the end and opens the ad. The delay must then read 0, or the ad would be due again.
    Arrange().HouseAdIn(0.04f);
    waves.Think(0.03f);
    EXPECT_FALSE(layer->IsHouseAdShowing());
    waves.Think(0.03f);
    EXPECT_TRUE(layer->IsHouseAdShowing());
    EXPECT_FLOAT_EQ(layer->View().houseAdDelay, 0);
    // The ad opened by the last step is closed again before the fixture is taken down.
    manager()->OnCloseHouseAd();
}

// Prepares 60 waves in a row and measures the distance between armed ads. Counting starts at 0, so
// the first ad must come in wave 3 or 4; under this seed both distances have to turn up.
TEST_F(WavesTest, TheHouseAdIsArmedEveryThirdOrFourthWave) {
    AppConfig::Instance()->setEnableHouseAds(true);
    manager()->setHouseAdWaves(0);
    srand48(11);
    int last = 0, threes = 0, fours = 0;
    for (int wave = 1; wave <= 60; ++wave) {
        layer->PrepareWave(wave, true);
        // No Think runs between the waves, so PrepareWave itself has to set the delay back to 0; a
        // value left from the last ad would show up as a gap of 1.
        if (layer->View().houseAdDelay <= 0) continue;
        const int gap = wave - last;
        EXPECT_TRUE(gap == 3 || gap == 4) << "wave " << wave << " after " << last;
        threes += gap == 3;
        fours += gap == 4;
        last = wave;
    }
    EXPECT_GT(threes, 0);
    EXPECT_GT(fours, 0);
}

// Entering wave n means n - 1 waves survived: wave 3 gives 2, which does not replace the best of
// 4, while wave 8 gives 7, which does. The shot's kills and the time of the last bonus start
// afresh with the wave.
TEST_F(WavesTest, PrepareWaveKeepsTheBestWavesAndLetsAReplacedHighScoreBannerComeAgain) {
    manager()->setBestWavesSurvived(4);
    Arrange().Shot(2, layer->View().shot.pelletsLeft);
    Arrange().LastCleanStageBonusAt(30);
    layer->PrepareWave(3, false);
    EXPECT_EQ(manager()->getBestWavesSurvived(), 4);
    EXPECT_EQ(layer->View().shot.kills, 0);
    EXPECT_FLOAT_EQ(layer->View().lastCleanStageBonusTime, 0);
    layer->PrepareWave(8, false);
    EXPECT_EQ(manager()->getBestWavesSurvived(), 7);
    EXPECT_EQ(layer->View().counters.wave, 8);
    EXPECT_STREQ(layer->View().banner.text, "WAVE 8");

    // The flag says the high score was announced. PrepareWave takes it back if its own banner
    // pushes that announcement aside, so that it can come again; the second time the banner
    // replaced is WAVE 9 and the flag stays.
    Arrange().HighscoreAnnounced(true);
    layer->ShowMessage("NEW HIGHSCORE", 0.7f, BANNER_NEW_HIGHSCORE);
    layer->PrepareWave(9, false);
    EXPECT_FALSE(layer->View().counters.newHighscoreMsgDone) << "replaced while it grew";
    Arrange().HighscoreAnnounced(true);
    layer->PrepareWave(10, false);
    EXPECT_TRUE(layer->View().counters.newHighscoreMsgDone) << "a wave banner is not the high-score one";
}

// Goes through the score in steps: 500 with no best score, then 700 past a best of 600 while a
// banner is up, then 705 with the banner idle, which announces it, and 710, which must not.
TEST_F(WavesTest, ANewHighScoreIsAnnouncedOnceAndOnlyOnAnIdleBanner) {
    Arrange().BannerIdle();
    layer->IncreaseScore(500);
    EXPECT_EQ(layer->View().banner.state, MESSAGE_STATE_IDLE)
        << "a first game (best 0) has no high score to pass";

    manager()->setBestScore(600);
    layer->ShowMessage("WAVE 2", 1);
    layer->IncreaseScore(200);
    EXPECT_STREQ(layer->View().banner.text, "WAVE 2") << "it waits for the banner";
    // The record was passed while the banner was busy, so the announcement hangs on the next score
    // change, not on the moment of passing.
    Arrange().BannerIdle();
    layer->IncreaseScore(5);
    EXPECT_STREQ(layer->View().banner.text, "NEW HIGHSCORE");
    EXPECT_EQ(layer->View().counters.score, 705);
    Arrange().BannerIdle();
    layer->IncreaseScore(5);
    EXPECT_EQ(layer->View().banner.state, MESSAGE_STATE_IDLE) << "once a game";
}

// All three item timers are due in one Think under a cap of 0, which holds back zombies but not
// items. The list shows them in spawn order: life or ammo, bonus points, grenade.
TEST_F(WavesTest, ItemsComeOnTheirTimersWhateverTheCap) {
    waves.Change([](WaveSchedule& s) {
        s.maxLiveZombies = 0;
        s.lifeOrAmmo = {2, 0, {5, 6}};
        // Life and ammo share one timer and count; the chance decides between them, 100 giving a
        // life here and 0 giving bullets further down.
        s.lifeChance = 100;
        s.bonusPoints = {1, 0, {5, 20}};
        s.grenade = {1, 0, {5, 20}};
    });
    const WaveSchedule& s = waves.Schedule();
    const ObjectPool<Item>& items = layer->View().pools.Get<Item>();
    waves.Think();
    ASSERT_EQ(Active(items), 3);
    auto it = items.activeList.GetHead();
    EXPECT_EQ(it->value->kind, ITEM_LIFE);
    EXPECT_EQ(it->next->value->kind, ITEM_BONUS_POINTS1) << "below wave 6";
    EXPECT_EQ(it->next->next->value->kind, ITEM_GRENADE);
    EXPECT_EQ(s.lifeOrAmmo.count, 1);
    EXPECT_GE(s.lifeOrAmmo.timer, 5.0f);
    EXPECT_LE(s.lifeOrAmmo.timer, 6.0f);

    waves.Change([](WaveSchedule& c) {
        c.lifeChance = 0;
        c.lifeOrAmmo.timer = 0;
    });
    waves.Think();
    EXPECT_EQ(items.activeList.GetTail()->value->kind, ITEM_BULLET);
    // All timers are due again, but the counts 2, 1 and 1 are spent, so the field stays at 2 + 1 +
    // 1 = 4 items.
    waves.Change([](WaveSchedule& c) { c.lifeOrAmmo.timer = c.bonusPoints.timer = c.grenade.timer = 0; });
    waves.Think();
    EXPECT_EQ(Active(items), 4) << "every count used up";
}

// Draws 60 items per wave and keeps the lowest and highest kind, which works because the kinds are
// numbered in order of worth. Waves 5 and 6, and 10 and 11, stand on either side of a step; wave
// 16 has the fourth kind.
TEST_F(WavesTest, BonusItemsAreWorthMoreInLaterWaves) {
    struct Case {
        int wave;
        int lowest, highest; // kinds seen
    };
    for (const Case c :
         {Case{5, ITEM_BONUS_POINTS1, ITEM_BONUS_POINTS1}, Case{6, ITEM_BONUS_POINTS1, ITEM_BONUS_POINTS2},
          Case{10, ITEM_BONUS_POINTS1, ITEM_BONUS_POINTS2}, Case{11, ITEM_BONUS_POINTS1, ITEM_BONUS_POINTS3},
          Case{16, ITEM_BONUS_POINTS1, ITEM_BONUS_POINTS4}}) {
        Arrange().Wave(c.wave);
        // A count of 100 outlasts the 60 draws. If it ran out, the tail would stay the same item
        // and be counted again and again.
        waves.Change([](WaveSchedule& s) { s.bonusPoints = {100, 0, {5, 20}}; });
        int lowest = 100, highest = -1;
        for (int i = 0; i < 60; ++i) {
            waves.Change([](WaveSchedule& s) { s.bonusPoints.timer = 0; });
            waves.Think();
            // A new item joins at the tail of the active list, so this is the one the last Think
            // sent.
            const int kind = layer->View().pools.Get<Item>().activeList.GetTail()->value->kind;
            lowest = std::min(lowest, kind);
            highest = std::max(highest, kind);
        }
        EXPECT_EQ(lowest, c.lowest) << "wave " << c.wave;
        EXPECT_EQ(highest, c.highest) << "wave " << c.wave;
    }
}

} // namespace
} // namespace gametest
