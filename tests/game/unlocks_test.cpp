// Milestones in the lifetime totals: stages after thrown-in zombies, music tracks after the kill mixes,
// each saved at once with a matching hash, announced once, several in one check in their order.
#include "FakeGameServices.h"
#include "StageFixture.h"
#include "TraceRecorder.h"

#include "Game/play/Achievements.h"
#include "engine/scene/LabelBMFont.h"

namespace gametest {
namespace {

// Runs on a started stage with the fake services registered. The recorder listens from before
// StartStage, so whatever that call emits is thrown away at the end of SetUp, and the tests count
// from zero.
class UnlocksTest : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        sink.Listen();
        services.available = true;
        services.Register();
        StartStage(1);
        sink.events.clear();
        audio().clearRecord();
    }
    // The events carry an index from 0, while the tests speak of stages and tracks as the banners
    // number them, hence the + 1: index 1 reads as stage 2. The list keeps the order in which the
    // unlocks were announced.
    std::vector<int> Unlocked(const char* what) const {
        std::vector<int> out;
        for (const auto& e : sink.Named("unlock"))
            if (e["what"] == what) out.push_back(e["index"].get<int>() + 1);
        return out;
    }
    std::vector<std::string> Banners() const { return sink.Values("banner", "text"); }
    std::string BannerShown() const { return layer->View().hud.messageLabel->getString(); }

    FakeServices services;
    TraceRecorder sink;
};

// As the throwing kill's handler counts them: only the 250th unlocks stage 2, and the 500th stage 3.
TEST_F(UnlocksTest, TheTwoHundredFiftiethThrowingKillUnlocksStageTwoOnce) {
    // The loop adds one kill before each check, so the checks see 248 to 253. The third pass
    // reaches 250; the three after it are past the milestone and must stay silent.
    manager()->totalThrowingKills = 247;
    for (int kill = 248; kill <= 253; ++kill) {
        ++manager()->totalThrowingKills;
        layer->CheckForStageUnlock();
    }
    EXPECT_EQ(Unlocked("stage"), std::vector<int>{2});
    EXPECT_EQ(Banners(), std::vector<std::string>{"STAGE No.2 UNLOCKED!"});
    EXPECT_EQ(PlayCount("achievement_unlocked"), 1);
    EXPECT_EQ(sink.Values("save", "reason"), std::vector<std::string>{"unlock"});
    EXPECT_TRUE(manager()->IsStageUnlocked(2));
    EXPECT_FALSE(manager()->IsStageUnlocked(3));
    EXPECT_EQ(ReadStore("StageUnlocked1"), "true") << "flushed at once";

    // Jumps to one below the next milestone, then adds the last kill. The events are not cleared
    // in between, so the list compared afterwards still begins with stage 2.
    manager()->totalThrowingKills = 499;
    layer->CheckForStageUnlock();
    EXPECT_FALSE(manager()->IsStageUnlocked(3));
    ++manager()->totalThrowingKills;
    layer->CheckForStageUnlock();
    EXPECT_EQ(Unlocked("stage"), (std::vector<int>{2, 3}));
    EXPECT_EQ(BannerShown(), "STAGE No.3 UNLOCKED!");

    // The test calls no save of its own, yet the total of 500 has to come back with the two
    // stages.
    RestartApp();
    EXPECT_TRUE(manager()->IsStageUnlocked(2)) << "the hash matched";
    EXPECT_TRUE(manager()->IsStageUnlocked(3));
    EXPECT_EQ(manager()->getTotalThrowingKills(), 500);
}

TEST_F(UnlocksTest, MusicTracksUnlockInOrderAndTheLastBannerStays) {
    struct Case {
        const char* name;
        int headshots, legshots, bombies, fallings;
        std::vector<int> before; // tracks unlocked already
        std::vector<int> unlocked;
    };
    // The first numbers are headshots and legshots: 50 and 25 open track 2, 49 do not, and 200 and
    // 100 reach track 5. With 500 bombie kills, 374 fallings stop at track 9 and 375 open track
    // 10.
    const Case cases[] = {
        {"four at once", 200, 100, 0, 0, {}, {2, 3, 4, 5}},
        {"one short", 49, 100, 0, 0, {}, {}},
        {"just enough", 50, 25, 0, 0, {}, {2}},
        {"done before", 120, 60, 0, 0, {2, 3}, {}},
        {"after track 5", 200, 100, 250, 150, {2, 3, 4, 5}, {6, 7}},
        {"falling one short", 200, 100, 500, 374, {2, 3, 4, 5}, {6, 7, 8, 9}},
        {"all of them", 200, 100, 500, 375, {}, {2, 3, 4, 5, 6, 7, 8, 9, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameManager* m = manager();
        // Starts from the second element because track 1 is open from the beginning and is
        // expected to stay so in each case.
        std::fill(std::begin(m->musicUnlocked) + 1, std::end(m->musicUnlocked), false);
        for (int track : c.before)
            m->SetMusicUnlocked(track);
        m->totalHeadshotKills = c.headshots;
        m->totalLegshotKills = c.legshots;
        m->unlockMusicBombieKills = c.bombies;
        m->unlockMusicFallingKills = c.fallings;
        m->setPlayMusicTrack(0);
        // Puts a known banner on screen: a check that unlocks nothing must leave it standing. The
        // records are cleared after this, so the banner itself is not counted.
        layer->ShowMessage("WAVE 1", 1, BANNER_WAVE);
        sink.events.clear();
        services.Clear();
        audio().clearRecord();

        layer->CheckForMusicUnlock();
        EXPECT_EQ(Unlocked("music"), c.unlocked);
        // One "unlock" entry per track: four tracks opened by a single check mean four saves, not
        // one at the end.
        std::vector<std::string> banners, saves(c.unlocked.size(), "unlock");
        std::vector<std::pair<std::string, int>> shotMix;
        for (int track : c.unlocked) {
            banners.push_back("MUSIC No." + std::to_string(track) + " UNLOCKED!");
            // Track 2 belongs to entry 0 of the shot mixes and track 5 to entry 3. Tracks from 6
            // up add nothing to the expected achievements.
            if (track <= 5) shotMix.emplace_back(ShotMixAchievements()[size_t(track - 2)].id, 100);
        }
        EXPECT_EQ(Banners(), banners);
        EXPECT_EQ(sink.Values("save", "reason"), saves);
        EXPECT_EQ(services.achievements, shotMix) << "each of tracks 2 to 5 completes its shot mix";
        EXPECT_EQ(PlayCount("achievement_unlocked"), int(c.unlocked.size()));
        EXPECT_EQ(BannerShown(), banners.empty() ? "WAVE 1" : banners.back());
        // The last track unlocked becomes the one to play; the 0 set above shows that a check
        // without an unlock leaves the choice alone.
        EXPECT_EQ(m->getPlayMusicTrack(), c.unlocked.empty() ? 0 : c.unlocked.back());
        for (int track = 1; track <= 10; ++track) {
            const bool expected = track == 1 || std::count(c.before.begin(), c.before.end(), track) ||
                                  std::count(c.unlocked.begin(), c.unlocked.end(), track);
            EXPECT_EQ(m->IsMusicUnlocked(track), expected) << track;
        }
    }
    // This relies on the last case having opened all ten tracks, so a case added after it must do
    // the same.
    RestartApp();
    for (int track = 1; track <= 10; ++track)
        EXPECT_TRUE(manager()->IsMusicUnlocked(track)) << "saved with a matching hash: " << track;
}

} // namespace
} // namespace gametest
