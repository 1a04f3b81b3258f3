// The centre banner in a running game: how it shakes and fades, the wave milestones that follow a wave's
// banner, and the new high score, which waits for the banner to be idle and never comes in a first game.
#include "StageFixture.h"
#include "TraceRecorder.h"

#include "engine/scene/LabelBMFont.h"

#include <cmath>
#include <string>
#include <vector>

namespace gametest {
namespace {

class BannerTest : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        trace.Listen();
    }
    const Banner& TheBanner() { return layer->View().banner; }
    engine::LabelBMFont* Label() { return layer->View().hud.messageLabel; }
    int Score() { return layer->View().counters.score; }
    // Frames until the banner is idle, at most `limit`.
    int StepUntilIdle(int limit = 300) {
        int frames = 0;
        while (TheBanner().state != MESSAGE_STATE_IDLE && frames < limit) {
            Step();
            ++frames;
        }
        return frames;
    }
    int Shown(const std::string& text) {
        int n = 0;
        for (const auto& e : trace.Named("banner"))
            n += e["text"] == text;
        return n;
    }

    TraceRecorder trace;
};

// Shaking, it jumps off centre by up to 4 wu for single frames every 0.15 s, tilted by up to 2 degrees,
// the tilt kept in between; fading, it grows on by 7 a second while its opacity falls by 2 a second.
TEST_F(BannerTest, ItJumpsOffCentreEveryFifteenHundredthsOfASecondAndGrowsAsItFades) {
    StartStage(1);
    const float wu = manager()->GetDesignScreenWidth() / 1024;
    const engine::Vec2 centre(manager()->GetDesignScreenWidth() / 2, manager()->GetDesignScreenHeight() / 2);
    while (TheBanner().state == MESSAGE_STATE_GROW)
        Step();
    std::vector<int> jumps;
    float tilt = 0;
    for (int frame = 0; TheBanner().state == MESSAGE_STATE_SHAKE; ++frame) {
        Step();
        const engine::Vec2 p = Label()->getPosition();
        if (TheBanner().state != MESSAGE_STATE_SHAKE) break;
        if (p != centre) {
            jumps.push_back(frame);
            EXPECT_LE(std::abs(p.x - centre.x), 4 * wu + 0.001f);
            EXPECT_LE(std::abs(p.y - centre.y), 4 * wu + 0.001f);
            tilt = Label()->getRotation();
            EXPECT_LE(std::abs(tilt), 2.0f);
        } else {
            EXPECT_EQ(Label()->getRotation(), tilt) << "the tilt stays between jumps";
        }
    }
    ASSERT_GE(jumps.size(), 9u);
    for (size_t i = 1; i < jumps.size(); ++i)
        EXPECT_NEAR(jumps[i] - jumps[i - 1], 9.5, 0.5) << "0.15 s apart, to a frame";
    EXPECT_EQ(Label()->getPosition(), centre);
    EXPECT_EQ(Label()->getRotation(), 0);

    ASSERT_EQ(TheBanner().state, MESSAGE_STATE_FADE);
    const float scale = Label()->getScale();
    const int opacity = Label()->getOpacity();
    Step(6);
    EXPECT_NEAR(Label()->getScale(), scale + 7 * 0.1f, 0.001f);
    EXPECT_NEAR(Label()->getOpacity(), opacity - 0.2f * 255, 1.5f);
}

// A wave's banner, once faded, brings the milestone of waves 11, 26, 51, 76 and 100: at wave 11, 100 points
// about 2.3 s after the banner started (0.3 growing, 1.5 shaking, 0.5 fading). The points are added
// directly: passing the best score with them shows no high-score banner.
TEST_F(BannerTest, WaveElevensMilestoneComesWhenItsBannerHasFaded) {
    manager()->setBestScore(50);
    layer->SetFirstWaveOfNextGame(11);
    StartStage(1);
    ASSERT_STREQ(TheBanner().text, "WAVE 11");
    int frames = 1, before = 0; // StartStage ran the first
    while (trace.Named("bonus").empty() && frames < 300) {
        before = Score();
        Step();
        ++frames;
    }
    EXPECT_NEAR(frames / 60.0f, 2.33f, 0.04f);
    EXPECT_EQ(Score() - before, 100);
    EXPECT_STREQ(TheBanner().text, "KILLING FRENZY +100");
    EXPECT_FLOAT_EQ(TheBanner().value, 0.7f);
    const auto bonuses = trace.Named("bonus");
    ASSERT_EQ(bonuses.size(), 1u);
    EXPECT_EQ(bonuses[0]["what"], "milestone");
    EXPECT_EQ(bonuses[0]["points"], 100);
    EXPECT_EQ(Shown("NEW HIGHSCORE"), 0);

    const int score = Score();
    StepUntilIdle();
    EXPECT_EQ(trace.Named("bonus").size(), 1u) << "the milestone's own banner brings nothing";
    EXPECT_EQ(Shown("NEW HIGHSCORE"), 0);
    ASSERT_GT(score, manager()->getBestScore()) << "past the best";
    layer->IncreaseScore(5);
    EXPECT_STREQ(TheBanner().text, "NEW HIGHSCORE") << "the next points through the score do";
}

// The milestone follows a wave banner that fades out, not one that another banner replaced.
TEST_F(BannerTest, AReplacedWaveBannerBringsNoMilestone) {
    layer->SetFirstWaveOfNextGame(26);
    StartStage(1);
    Step(30);
    layer->ShowMessage("DOUBLE KILL +50", 0.7f);
    StepUntilIdle();
    Step();
    EXPECT_TRUE(trace.Named("bonus").empty());

    layer->ShowMessage("WAVE 26", 1, BANNER_WAVE);
    const int score = Score();
    StepUntilIdle();
    const auto bonuses = trace.Named("bonus");
    ASSERT_EQ(bonuses.size(), 1u);
    EXPECT_EQ(bonuses[0]["what"], "milestone");
    EXPECT_EQ(bonuses[0]["points"], 250);
    EXPECT_GE(Score(), score + 250);
    EXPECT_STREQ(TheBanner().text, "DOMINATING +250");
}

// Passing the best score while the wave banner shows, the high score comes with the next points after it
// has faded, once a game; in a first game, whose best is 0, never.
TEST_F(BannerTest, ANewHighScoreWaitsForAnIdleBannerAndNeverComesInAFirstGame) {
    for (const int best : {0, 100}) {
        trace.events.clear();
        manager()->setBestScore(best);
        StartStage(1);
        layer->IncreaseScore(150);
        EXPECT_STREQ(TheBanner().text, "WAVE 1") << best;
        EXPECT_FALSE(layer->View().counters.newHighscoreMsgDone) << best;
        StepUntilIdle();
        layer->IncreaseScore(5);
        EXPECT_EQ(Shown("NEW HIGHSCORE"), best > 0 ? 1 : 0) << best;
        EXPECT_EQ(layer->View().counters.newHighscoreMsgDone, best > 0) << best;
        EXPECT_EQ(TheBanner().kind, best > 0 ? BANNER_NEW_HIGHSCORE : BANNER_WAVE) << best;
        StepUntilIdle();
        layer->IncreaseScore(5);
        EXPECT_EQ(Shown("NEW HIGHSCORE"), best > 0 ? 1 : 0) << best << ": once a game";
        EXPECT_EQ(manager()->getBestScore(), best) << "the stored best waits for the game's end";
    }
}

} // namespace
} // namespace gametest
