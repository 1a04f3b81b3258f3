// Think on the play layer of a running game, with schedules set by hand: the live cap, capped and skipped
// ticks, bursts, the end of a wave, the clean-stage bonus, the first thrower and the bombie interval of
// late waves, and the house-ad timer. Think is called directly, so the frame loop adds nothing.
#include "WavesFixture.h"

#include "Game/objects/Item.h"

#include <cstdlib>

namespace gametest {
namespace {

using WavesTest = WavesFixture;

// The cap is met by three live walkers before the first Think, so each due channel has to take its
// capped path. A capped channel re-arms its timer, spawns nothing and keeps its remaining count.
TEST_F(WavesTest, CappedTicksAndTimersReArmWithoutSpawning) {
    WaveSchedule& s = PlayLayerProbe::Schedule(layer);
    s.maxLiveZombies = 3;
    for (int i = 0; i < 3; ++i)
        AddWalker();
    Walking().tickTimer = 0;
    s.throwing.remaining = 4;
    s.bombie.remaining = 3;
    s.rising.remaining = 2;
    Think();

    EXPECT_EQ(InPlay(), 3) << "nothing came";
    // The expected 2 here and the 5 below rest on the fixture's walking channel, which starts at
    // tick 1 with 5 zombies left. One capped tick moves the counter from 1 to 2 and leaves the 5
    // alone.
    EXPECT_EQ(Walking().tickCounter, 2) << "the tick still counts";
    EXPECT_GE(Walking().tickTimer, 3.0f);
    EXPECT_LE(Walking().tickTimer, 4.0f);
    EXPECT_EQ(Walking().remaining, 5) << "a capped tick is lost, not owed";
    EXPECT_EQ(s.throwing.remaining, 4);
    EXPECT_EQ(s.bombie.remaining, 3);
    EXPECT_EQ(s.rising.remaining, 2);
    EXPECT_GE(s.throwing.timer, 2.0f) << "re-armed from its interval";
    EXPECT_GE(s.bombie.timer, 7.0f);
    EXPECT_GE(s.rising.timer, 10.0f);

    // A dying zombie leaves room under the cap, though it is still on the field.
    Kill(PlayLayerProbe::Pools(layer).Get<Zombie>().activeList.GetHead()->value);
    Walking().tickTimer = 0;
    Think();
    // InPlay counts the dying zombie and Live does not. Two standing walkers are below the cap of
    // 3, so the tick spawns one, giving 4 in play and 3 live.
    EXPECT_EQ(InPlay(), 4);
    EXPECT_EQ(Live(), 3);
    EXPECT_EQ(Walking().remaining, 4);
}

// Think moves no zombies and nothing kills them, so whatever spawns stays live. That makes the cap
// the one thing that can stop the field from growing, and it has to hold on each frame, not just
// at the end.
TEST_F(WavesTest, LiveCapHoldsThroughAWaveThatNeverLosesAZombie) {
    srand48(5);
    layer->PrepareWave(30, false);
    const int cap = PlayLayerProbe::Schedule(layer).maxLiveZombies;
    ASSERT_EQ(cap, 20);
    int most = 0;
    for (int frame = 0; frame < 200 * 60; ++frame) {
        Think();
        ASSERT_LE(Live(), cap) << "frame " << frame;
        most = std::max(most, Live());
    }
    // Without this check the test would also pass if the wave stopped spawning early, since the
    // loop only looks for counts above the cap.
    EXPECT_EQ(most, cap) << "the wave filled the field up to the cap";
    EXPECT_EQ(InPlay(), cap);
    EXPECT_EQ(PlayLayerProbe::Counters(layer).wave, 30) << "the wave cannot end while its zombies stand";
}

// Skip chance is 100, so each tick that may skip does. Ticks 1 to 3 spawn regardless, ticks 4 and
// 5 use up the budget of 2, and ticks 6 and 7 spawn again. The high cap keeps capped ticks out of
// the picture.
TEST_F(WavesTest, SkipsComeFromTheFourthTickWhileTheBudgetLasts) {
    Walking().remaining = 100;
    Walking().tickCounter = 0;
    Walking().skipChance = 100;
    Walking().skipBudget = 2;
    PlayLayerProbe::Schedule(layer).maxLiveZombies = 100;
    // Both arrays have 8 entries so that the tick number is the index; entry 0 is not used.
    int spawnedAt[8] = {};
    for (int tick = 1; tick <= 7; ++tick) {
        Walking().tickTimer = 0;
        const int before = InPlay();
        Think();
        spawnedAt[tick] = InPlay() - before;
    }
    const int expected[8] = {0, 1, 1, 1, 0, 0, 1, 1};
    for (int tick = 1; tick <= 7; ++tick)
        EXPECT_EQ(spawnedAt[tick], expected[tick]) << "tick " << tick;
    EXPECT_EQ(Walking().skipBudget, 0);
    // Five of the seven ticks spawned, so 100 becomes 95: a skipped tick takes nothing from the
    // remaining count.
    EXPECT_EQ(Walking().remaining, 95);
}

// Burst zombies are drawn from the same remaining count as ordinary ticks. Here the tick takes 1
// of 3 and starts a burst of 4, the burst then finds just 2 left, and 4 - 2 = 2 stay pending for
// good.
TEST_F(WavesTest, BurstsSpawnOnTheirOwnTimerFromTheChannelsCount) {
    WalkingChannel& w = Walking();
    w.remaining = 3;
    w.burst.chance = 100;
    w.burst.left = 1;
    w.burst.size = {4, 4};
    w.tickTimer = 0;
    Think();
    EXPECT_EQ(InPlay(), 1);
    EXPECT_EQ(w.burst.left, 0);
    EXPECT_EQ(w.burst.pending, 4);
    // The lower bound gives way by one frame, in case the Think that sets the burst timer also
    // counts it down.
    EXPECT_GE(w.burst.timer, 0.5f - kFrame);
    EXPECT_LE(w.burst.timer, 1.5f);

    // Five forced bursts are more than the 2 zombies left, so the last three show that an empty
    // channel spawns nothing even with pending bursts and a timer that has run out.
    for (int i = 0; i < 5; ++i) {
        w.burst.timer = 0;
        Think();
    }
    EXPECT_EQ(InPlay(), 3) << "bursts stop with the channel's last zombie";
    EXPECT_EQ(w.remaining, 0);
    EXPECT_EQ(w.burst.pending, 2);
}

// The wave ends when the walking channel is used up and the field is empty; what the other three
// channels still hold is dropped. Their timers are set to 50 so that none of them puts a zombie on
// the field during the Think.
TEST_F(WavesTest, WaveEndsWithThrowersBombiesAndRisersStillScheduled) {
    WaveSchedule& s = PlayLayerProbe::Schedule(layer);
    s.walking.remaining = 0;
    s.throwing.remaining = 5;
    s.throwing.timer = 50;
    s.bombie.remaining = 3;
    s.bombie.timer = 50;
    s.rising.remaining = 2;
    s.rising.timer = 50;
    PlayLayerProbe::Counters(layer).score = 40;
    Think();
    EXPECT_EQ(PlayLayerProbe::Counters(layer).wave, 2);
    // Ending the wave adds 100 points, 40 + 100 = 140. The clean-stage bonus has no part in it, as
    // that is withheld when no walkers are left.
    EXPECT_EQ(PlayLayerProbe::Counters(layer).score, 140);
    EXPECT_STREQ(PlayLayerProbe::BannerOf(layer).text, "WAVE 2");
    // Waves survived is the number of the new wave less one, so entering wave 2 records 1.
    EXPECT_EQ(manager()->getBestWavesSurvived(), 1);
    // The new wave's own schedule.
    EXPECT_GE(PlayLayerProbe::Schedule(layer).walking.remaining, 10);
    EXPECT_LE(PlayLayerProbe::Schedule(layer).walking.remaining, 12);
    // The old schedule had 3 bombies and 2 risers left. Zeros here show that the new wave replaces
    // the schedule and does not add to it.
    EXPECT_EQ(PlayLayerProbe::Schedule(layer).bombie.remaining, 0);
    EXPECT_EQ(PlayLayerProbe::Schedule(layer).rising.remaining, 0);
}

// The two conditions are tested one after the other on the same wave: first a zombie that is dead
// but still in the active list, then a dead player on an empty field. Once both are cleared the
// next Think moves on.
TEST_F(WavesTest, ADyingZombieHoldsTheWaveAndADeadPlayerHoldsIt) {
    Walking().remaining = 0;
    Zombie* dying = AddWalker();
    Kill(dying);
    Think();
    EXPECT_EQ(PlayLayerProbe::Counters(layer).wave, 1) << "every zombie must have retired";
    EXPECT_EQ(Live(), 0);

    layer->ReleaseZombie(dying);
    // With one life left, a single TakeDamage is enough to kill the player.
    player->lives = 1;
    player->TakeDamage();
    ASSERT_TRUE(player->IsDead());
    Think();
    EXPECT_EQ(PlayLayerProbe::Counters(layer).wave, 1) << "no next wave for a dead player";

    // Setting the player up again changes nothing about the wave, so the step to wave 2 shows that
    // the dead player was all that held it.
    player->Cleanup();
    player->Setup(layer, -1);
    Think();
    EXPECT_EQ(PlayLayerProbe::Counters(layer).wave, 2);
}

// Starts each test 50 s into the session with the last bonus at time 0, so the ten-second gap is
// already behind it. The score is cleared so that Score() shows the bonuses alone.
class CleanStageTest : public WavesFixture {
protected:
    void SetUp() override {
        WavesFixture::SetUp();
        PlayLayerProbe::Session(layer).time = 50;
        PlayLayerProbe::LastCleanStageBonusTime(layer) = 0;
        PlayLayerProbe::Counters(layer).score = 0;
    }
    int Score() { return PlayLayerProbe::Counters(layer).score; }
};

TEST_F(CleanStageTest, AnEmptyFieldBetweenTicksScoresOnceUntilSomethingComes) {
    Think();
    EXPECT_EQ(Score(), 100);
    EXPECT_TRUE(PlayLayerProbe::CleanStageBonusGiven(layer));
    EXPECT_STREQ(PlayLayerProbe::BannerOf(layer).text, "CLEAN STAGE BONUS +100");
    EXPECT_EQ(PlayCount("clean_stage"), 1);
    EXPECT_FLOAT_EQ(PlayLayerProbe::LastCleanStageBonusTime(layer), 50);

    // At 70 the last bonus is 20 s old, so the gap no longer stands in the way; what stops a
    // second bonus is the given flag.
    PlayLayerProbe::Session(layer).time = 70;
    Think();
    EXPECT_EQ(Score(), 100) << "once per clean spell";

    // A zombie ends the spell; once it is gone the next one scores.
    Zombie* zombie = AddWalker();
    // The flag drops as soon as the walker is added, before any Think. If it waited for a Think, a
    // zombie that came and went between two of them would not start a new spell.
    EXPECT_FALSE(PlayLayerProbe::CleanStageBonusGiven(layer));
    layer->ReleaseZombie(zombie);
    Think();
    EXPECT_EQ(Score(), 200);
}

TEST_F(CleanStageTest, NoneBeforeTheFirstTickNorWithinTenSecondsOfTheLast) {
    Walking().tickCounter = 0;
    Think();
    EXPECT_EQ(Score(), 0) << "the wave's first walker has not been sent";

    Walking().tickCounter = 1;
    // The session time is 50, so the last bonus is 5 s old and the next one must wait.
    PlayLayerProbe::LastCleanStageBonusTime(layer) = 45;
    Think();
    EXPECT_EQ(Score(), 0) << "5 s after the last one";
    // A bonus held back by the gap must leave the flag unset, or this clean spell could not score
    // later.
    EXPECT_FALSE(PlayLayerProbe::CleanStageBonusGiven(layer));
    // 55 - 45 is exactly 10, so the limit itself already allows the bonus.
    PlayLayerProbe::Session(layer).time = 55;
    Think();
    EXPECT_EQ(Score(), 100) << "10 s after it";
}

// The field is empty in each table case, so the bonus can be withheld only by the schedule: a
// channel with something to send within 2 s, or no walkers left. The live zombie is checked
// separately at the end.
TEST_F(CleanStageTest, NoneWhileZombiesLiveOrAChannelIsAboutToFire) {
    struct Case {
        const char* what;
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
        // Starting each case from Idle undoes the previous arrange. It also throws away the
        // schedule of the new wave that "no walkers left" brings in, since an empty field with no
        // walkers remaining ends the wave.
        PlayLayerProbe::Schedule(layer) = Idle();
        c.arrange(PlayLayerProbe::Schedule(layer));
        // No walking spawn may slip in while the case is checked.
        PlayLayerProbe::Schedule(layer).maxLiveZombies = 0;
        Think();
        // The play count is not reset between cases, so a sound in one case makes the later ones
        // fail too; the first failure reported is the one to look at.
        EXPECT_EQ(PlayCount("clean_stage"), 0) << c.what;
        EXPECT_FALSE(PlayLayerProbe::CleanStageBonusGiven(layer)) << c.what;
    }
    // Back to idle, so neither the riser nor the zero cap of the last case remains and the live
    // walker is what withholds the bonus.
    PlayLayerProbe::Schedule(layer) = Idle();
    Kill(AddWalker());
    AddWalker();
    Think();
    EXPECT_EQ(PlayCount("clean_stage"), 0) << "a live zombie";
}

// Draws whose first throwing timer runs out within the first frame; none below wave 21.
TEST_F(WavesTest, FromWaveEighteenTheFirstThrowerCanComeOnTheFirstThink) {
    int atOnce = 0;
    for (int wave : {18, 19, 25, 40}) {
        for (int seed = 1; seed <= 20; ++seed) {
            // Clears the field left by the previous draw, so a thrown zombie found after Think
            // came from this draw.
            layer->FreeAllObjects();
            player->Setup(layer, -1);
            srand48(seed);
            layer->PrepareWave(wave, false);
            // Both values are copied before Think, which counts the timer down and may take a
            // thrower from the count.
            const float timer = PlayLayerProbe::Schedule(layer).throwing.timer;
            const int throwers = PlayLayerProbe::Schedule(layer).throwing.remaining;
            EXPECT_LE(timer, 1.0f);
            Think();
            bool thrown = false;
            for (auto it = PlayLayerProbe::Pools(layer).Get<Zombie>().activeList.GetHead(); it; it = it->next)
                thrown = thrown || !it->value->walksOnGround;
            // A thrower comes exactly when its timer is shorter than one frame. A timer of 0.5 s,
            // for instance, stays pending and leaves the count as it was; the comparison is then
            // subtracted as 0 or 1.
            EXPECT_EQ(thrown, timer < kFrame) << "wave " << wave << " seed " << seed;
            EXPECT_EQ(PlayLayerProbe::Schedule(layer).throwing.remaining, throwers - (timer < kFrame));
            atOnce += thrown;
        }
    }
    EXPECT_GT(atOnce, 10) << "in the later waves most first throwers come at once";
}

TEST_F(WavesTest, FromWaveThirtyThreeTheBombieTimerIsDrawnBetweenTheBoundAndSeven) {
    srand48(3);
    layer->PrepareWave(40, false); // bound 15 - 10 = 5
    WaveSchedule& s = PlayLayerProbe::Schedule(layer);
    // The cap and the count are far above the 200 spawns, so neither can end the sampling, and
    // with no bursts left each bombie comes from the main timer.
    s.maxLiveZombies = 1000;
    s.bombie.remaining = 1000;
    s.bombie.burst.left = 0;
    float lo = 10, hi = 0;
    for (int i = 0; i < 200; ++i) {
        s.bombie.timer = 0;
        // The tiny step still fires the zeroed bombie timer, while 200 of them add up to just 0.2
        // s for the other channels.
        Think(0.001f);
        lo = std::min(lo, s.bombie.timer);
        hi = std::max(hi, s.bombie.timer);
    }
    EXPECT_GE(lo, 5.0f);
    // Near both ends the test asks for a draw within 0.2 of the limit. With 200 draws over a range
    // of 2 that is all but certain, and the fixed seed makes the outcome repeatable.
    EXPECT_LT(lo, 5.2f);
    EXPECT_LE(hi, 7.0f);
    EXPECT_GT(hi, 6.8f);
}

TEST_F(WavesTest, TheHouseAdComesEveryThirdOrFourthWaveAtItsTime) {
    AppConfig::Instance()->setEnableHouseAds(true);
    manager()->setHouseAdWaves(0);
    layer->PrepareWave(2, true);
    EXPECT_EQ(manager()->getHouseAdWaves(), 1);
    // A delay of 0 means that no ad is armed for this wave.
    EXPECT_FLOAT_EQ(PlayLayerProbe::HouseAdDelay(layer), 0);

    int quick = 0, slow = 0;
    for (int seed = 1; seed <= 20; ++seed) {
        srand48(seed);
        manager()->setHouseAdWaves(3); // the fourth wave: always its turn
        // Even seeds take the quick path and odd ones the slow path, ten of each, which is where
        // the expected counts of 10 come from.
        const bool quickAd = seed % 2 == 0;
        layer->PrepareWave(5, quickAd);
        EXPECT_EQ(manager()->getHouseAdWaves(), 0);
        const float d = PlayLayerProbe::HouseAdDelay(layer);
        if (quickAd)
            quick += d >= 1 && d <= 2;
        else
            slow += d >= 15 && d <= 20;
    }
    EXPECT_EQ(quick, 10) << "1 to 2 s into a wave reached by clearing one";
    EXPECT_EQ(slow, 10) << "15 to 20 s into a wave a game starts with";

    // The first step of 0.03 leaves 0.01 s on the delay, and the second uses it up, shows the ad
    // and puts the delay back to 0.
    PlayLayerProbe::HouseAdDelay(layer) = 0.04f;
    Think(0.03f);
    EXPECT_FALSE(layer->IsHouseAdShowing());
    Think(0.03f);
    EXPECT_TRUE(layer->IsHouseAdShowing());
    EXPECT_FLOAT_EQ(PlayLayerProbe::HouseAdDelay(layer), 0);
    manager()->OnCloseHouseAd();
}

TEST_F(WavesTest, TheHouseAdIsArmedEveryThirdOrFourthWave) {
    AppConfig::Instance()->setEnableHouseAds(true);
    manager()->setHouseAdWaves(0);
    srand48(11);
    int last = 0, threes = 0, fours = 0;
    for (int wave = 1; wave <= 60; ++wave) {
        layer->PrepareWave(wave, true);
        // Think is not called in this loop, so nothing counts a delay down. PrepareWave itself has
        // to clear the delay of the previous ad, or the wave after an ad would be taken for
        // another one with a gap of 1.
        if (PlayLayerProbe::HouseAdDelay(layer) <= 0) continue;
        const int gap = wave - last;
        EXPECT_TRUE(gap == 3 || gap == 4) << "wave " << wave << " after " << last;
        threes += gap == 3;
        fours += gap == 4;
        last = wave;
    }
    EXPECT_GT(threes, 0);
    EXPECT_GT(fours, 0);
}

TEST_F(WavesTest, PrepareWaveKeepsTheBestWavesAndLetsAReplacedHighScoreBannerComeAgain) {
    manager()->setBestWavesSurvived(4);
    PlayLayerProbe::Shot(layer).kills = 2;
    PlayLayerProbe::LastCleanStageBonusTime(layer) = 30;
    // Entering wave 3 means 2 waves survived, below the best of 4, so the best stays. Wave 8
    // further down means 7 and replaces it.
    layer->PrepareWave(3, false);
    EXPECT_EQ(manager()->getBestWavesSurvived(), 4);
    EXPECT_EQ(PlayLayerProbe::Shot(layer).kills, 0);
    EXPECT_FLOAT_EQ(PlayLayerProbe::LastCleanStageBonusTime(layer), 0);
    layer->PrepareWave(8, false);
    EXPECT_EQ(manager()->getBestWavesSurvived(), 7);
    EXPECT_EQ(PlayLayerProbe::Counters(layer).wave, 8);
    EXPECT_STREQ(PlayLayerProbe::BannerOf(layer).text, "WAVE 8");

    // Sets the flag as if the high score had been announced, then puts up its banner and replaces
    // it at once. PrepareWave takes the flag back so that the announcement can be made again.
    PlayLayerProbe::Counters(layer).newHighscoreMsgDone = true;
    layer->ShowMessage("NEW HIGHSCORE", 0.7f, BANNER_NEW_HIGHSCORE);
    layer->PrepareWave(9, false);
    EXPECT_FALSE(PlayLayerProbe::Counters(layer).newHighscoreMsgDone) << "replaced while it grew";
    PlayLayerProbe::Counters(layer).newHighscoreMsgDone = true;
    // The banner being replaced is now WAVE 9, so the flag has to survive.
    layer->PrepareWave(10, false);
    EXPECT_TRUE(PlayLayerProbe::Counters(layer).newHighscoreMsgDone)
        << "a wave banner is not the high-score one";
}

// The announcement needs a best score above 0, a score above that best and an idle banner. The
// score is compared on each increase, not just on the one that crosses the best.
TEST_F(WavesTest, ANewHighScoreIsAnnouncedOnceAndOnlyOnAnIdleBanner) {
    PlayLayerProbe::BannerOf(layer).state = MESSAGE_STATE_IDLE;
    layer->IncreaseScore(500);
    EXPECT_EQ(PlayLayerProbe::BannerOf(layer).state, MESSAGE_STATE_IDLE)
        << "a first game (best 0) has no high score to pass";

    manager()->setBestScore(600);
    layer->ShowMessage("WAVE 2", 1);
    // 500 + 200 = 700 passes 600, but the wave banner is still up.
    layer->IncreaseScore(200);
    EXPECT_STREQ(PlayLayerProbe::BannerOf(layer).text, "WAVE 2") << "it waits for the banner";
    PlayLayerProbe::BannerOf(layer).state = MESSAGE_STATE_IDLE;
    // The score was already past 600 before these 5 points, so a check for the moment of crossing
    // would miss it here.
    layer->IncreaseScore(5);
    EXPECT_STREQ(PlayLayerProbe::BannerOf(layer).text, "NEW HIGHSCORE");
    EXPECT_EQ(PlayLayerProbe::Counters(layer).score, 705);
    PlayLayerProbe::BannerOf(layer).state = MESSAGE_STATE_IDLE;
    layer->IncreaseScore(5);
    EXPECT_EQ(PlayLayerProbe::BannerOf(layer).state, MESSAGE_STATE_IDLE) << "once a game";
}

TEST_F(WavesTest, ItemsComeOnTheirTimersWhateverTheCap) {
    WaveSchedule& s = PlayLayerProbe::Schedule(layer);
    s.maxLiveZombies = 0;
    // The braces give the count, the timer and the interval; a timer of 0 makes the item due on
    // the next Think.
    s.lifeOrAmmo = {2, 0, {5, 6}};
    s.lifeChance = 100;
    s.bonusPoints = {1, 0, {5, 20}};
    s.grenade = {1, 0, {5, 20}};
    Think();
    ASSERT_EQ(Active(PlayLayerProbe::Pools(layer).Get<Item>()), 3);
    // The list is read in spawn order, so these checks also fix the order in which one Think
    // handles the timers: life or ammo, bonus points, grenade.
    auto it = PlayLayerProbe::Pools(layer).Get<Item>().activeList.GetHead();
    EXPECT_EQ(it->value->kind, ITEM_LIFE);
    EXPECT_EQ(it->next->value->kind, ITEM_BONUS_POINTS1) << "below wave 6";
    EXPECT_EQ(it->next->next->value->kind, ITEM_GRENADE);
    EXPECT_EQ(s.lifeOrAmmo.count, 1);
    EXPECT_GE(s.lifeOrAmmo.timer, 5.0f);
    EXPECT_LE(s.lifeOrAmmo.timer, 6.0f);

    s.lifeChance = 0;
    s.lifeOrAmmo.timer = 0;
    Think();
    EXPECT_EQ(PlayLayerProbe::Pools(layer).Get<Item>().activeList.GetTail()->value->kind, ITEM_BULLET);
    // All three counts have reached 0 by now (life or ammo 2, 1, 0), so timers that run out add
    // nothing and the total stays at 3 + 1 = 4.
    s.lifeOrAmmo.timer = s.bonusPoints.timer = s.grenade.timer = 0;
    Think();
    EXPECT_EQ(Active(PlayLayerProbe::Pools(layer).Get<Item>()), 4) << "every count used up";
}

// The choice of bonus kind widens at waves 6, 11 and 16. Waves 5 and 10 are the last before a step
// and 6, 11 and 16 the first after one, so a limit that is off by one fails.
TEST_F(WavesTest, BonusItemsAreWorthMoreInLaterWaves) {
    struct Case {
        int wave;
        int lowest, highest; // kinds seen
    };
    for (const Case c :
         {Case{5, ITEM_BONUS_POINTS1, ITEM_BONUS_POINTS1}, Case{6, ITEM_BONUS_POINTS1, ITEM_BONUS_POINTS2},
          Case{10, ITEM_BONUS_POINTS1, ITEM_BONUS_POINTS2}, Case{11, ITEM_BONUS_POINTS1, ITEM_BONUS_POINTS3},
          Case{16, ITEM_BONUS_POINTS1, ITEM_BONUS_POINTS4}}) {
        // The wave number is written directly, without PrepareWave, so the rest of the schedule
        // stays as it was.
        PlayLayerProbe::Counters(layer).wave = c.wave;
        PlayLayerProbe::Schedule(layer).bonusPoints = {100, 0, {5, 20}};
        int lowest = 100, highest = -1;
        for (int i = 0; i < 60; ++i) {
            PlayLayerProbe::Schedule(layer).bonusPoints.timer = 0;
            Think();
            // The newest item is at the tail. This reads the right one as long as the bonus timer
            // is the only item timer that runs out in the Think.
            const int kind = PlayLayerProbe::Pools(layer).Get<Item>().activeList.GetTail()->value->kind;
            lowest = std::min(lowest, kind);
            highest = std::max(highest, kind);
        }
        EXPECT_EQ(lowest, c.lowest) << "wave " << c.wave;
        EXPECT_EQ(highest, c.highest) << "wave " << c.wave;
    }
}

} // namespace
} // namespace gametest
