// The end of a game: the best score kept only then, the leaderboards and achievements posted through the
// bridge, and the record saved with nothing to continue.
#include "StageFixture.h"
#include "TraceRecorder.h"

#include "FakeGameServices.h"
#include "Game/app/ContinueGame.h"
#include "Game/play/Achievements.h"

#include <map>

namespace gametest {
namespace {

class GameOverTest : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        sink.Listen();
        services.Register();
    }
    // Lifetime results some way into playing.
    void PlayedAWhile() {
        GameManager* m = manager();
        m->totalKills = 1500;
        m->totalHeadshotKills = 60;
        m->totalLegshotKills = 10;
        m->totalThrowingKills = 300;
        m->bestWavesSurvived = 12;
    }
    static const char* GoalId(int (GameManager::*current)(), int target) {
        for (const AchievementGoal& g : GameOverAchievements())
            if (g.current == current && g.target == target) return g.id;
        ADD_FAILURE() << "no such achievement";
        return "";
    }
    std::map<std::string, int> Posted() const {
        return {services.achievements.begin(), services.achievements.end()};
    }

    FakeServices services;
    TraceRecorder sink;
};

// Neither QUIT nor the autosaves touch the best score; the game over keeps it, flushed, and a worse game
// leaves it.
TEST_F(GameOverTest, TheBestScoreIsStoredOnlyAtGameOver) {
    StartStage(1);
    Kill(10, 5000);
    ClearWave();
    Kill(1, 100);
    QuitFromPauseMenu();
    EXPECT_EQ(manager()->getBestScore(), 0);
    EXPECT_EQ(ReadStore("BestScore"), "0");
    RestartApp();
    EXPECT_EQ(manager()->getBestScore(), 0);
    Continue();
    ASSERT_EQ(Counters().score, 5100) << "the wave's start";
    Kill(1, 400);
    sink.events.clear();
    DieAndLeave();
    EXPECT_EQ(manager()->getBestScore(), 5500);
    EXPECT_EQ(ReadStore("BestScore"), "5500");
    const auto gameOver = sink.Named("gameover");
    ASSERT_EQ(gameOver.size(), 1u);
    EXPECT_EQ(gameOver[0]["score"], 5500);
    EXPECT_EQ(gameOver[0]["wave"], 2);
    const auto saves = sink.Named("save");
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0]["reason"], "gameover");
    EXPECT_EQ(saves[0]["flush"], true);
    std::vector<std::string> order;
    for (const auto& e : sink.events)
        if (e.name == "gameover" || e.name == "save" || e.name == "scene") order.push_back(e.name);
    EXPECT_EQ(order, (std::vector<std::string>{"gameover", "save", "scene"}))
        << "the end, its save, the menus";

    StartStage(1);
    Kill(1, 10);
    DieAndLeave();
    EXPECT_EQ(manager()->getBestScore(), 5500);
    RestartApp();
    EXPECT_EQ(manager()->getBestScore(), 5500) << "saved with a matching hash";
}

TEST_F(GameOverTest, WithoutGameServicesOnlyTheShotMixReachesUpdateAchievement) {
    StartStage(1);
    PlayedAWhile();
    Kill(1, 700);
    Die();
    services.available = false;
    services.Clear();
    Tap(Playfield());
    EXPECT_TRUE(services.scores.empty());
    EXPECT_TRUE(services.achievements.empty());
    // The game over asks before the leaderboards and before its table; UpdateAchievement asks for each of
    // the four shot-mix achievements.
    EXPECT_EQ(services.queries, 2 + int(ShotMixAchievements().size()));
    EXPECT_EQ(ReadStore("SavegameWave"), "0");
}

TEST_F(GameOverTest, WithGameServicesBothLeaderboardsAndBothTablesArePosted) {
    StartStage(1);
    PlayedAWhile();
    Kill(1, 700);
    Die();
    services.available = true;
    services.Clear();
    Tap(Playfield());
    using Post = std::pair<std::string, int>;
    EXPECT_EQ(services.scores, (std::vector<Post>{{kScoreLeaderboardId, 700}, {kKillsLeaderboardId, 1500}}));

    const std::map<std::string, int> posted = Posted();
    EXPECT_EQ(posted.size(), services.achievements.size()) << "each achievement once";
    using G = GameManager;
    const std::pair<const char*, int> expected[] = {
        {GoalId(&G::getTotalKills, 100), 100},       {GoalId(&G::getTotalKills, 10000), 15},
        {GoalId(&G::getTotalKills, 100000), 1},      {GoalId(&G::getTotalHeadshotKills, 100), 60},
        {GoalId(&G::getTotalLegshotKills, 100), 10}, {GoalId(&G::getBestWavesSurvived, 10), 100},
        {GoalId(&G::getBestWavesSurvived, 25), 48},  {GoalId(&G::getTotalThrowingKills, 500), 60},
        {ShotMixAchievements()[0].id, 80},           {ShotMixAchievements()[3].id, 23},
    };
    for (const auto& [id, percent] : expected) {
        ASSERT_TRUE(posted.count(id)) << id;
        EXPECT_EQ(posted.at(id), percent) << id;
    }
    EXPECT_FALSE(posted.count(GoalId(&G::getTotalBackKills, 500))) << "no progress is never posted";
    // The first table first, in its order, then the shot mix.
    ASSERT_GE(services.achievements.size(), 4u);
    EXPECT_EQ(services.achievements.front().first, GoalId(&G::getTotalKills, 100));
    EXPECT_EQ(services.achievements.back().first, ShotMixAchievements()[3].id);
}

// A dead player's game cannot be continued, so however it is left it ends as the panel's tap would end it:
// once, with its score kept and posted. A living game left through QUIT stays as it was (above).
TEST_F(GameOverTest, ADeadPlayersGameLeftBeforeThePanelsTapIsOverAllTheSame) {
    enum class Leave { PAUSE_QUIT_BEFORE_PANEL, APP_QUIT_BEFORE_PANEL, APP_QUIT_ON_PANEL };
    const struct {
        const char* name;
        Leave how;
    } cases[] = {{"QUIT from the pause menu in the 3 s after death", Leave::PAUSE_QUIT_BEFORE_PANEL},
                 {"the app closed in the 3 s after death", Leave::APP_QUIT_BEFORE_PANEL},
                 {"the app closed on the statistics panel", Leave::APP_QUIT_ON_PANEL}};
    int points = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartStage(1);
        ClearWave();
        points += 1000; // each game better than the last
        Kill(3, points);
        const int best = Counters().score;
        services.available = true;
        services.Clear();
        sink.events.clear();
        player->lives = 1;
        player->TakeDamage();
        ASSERT_TRUE(player->IsDead());
        if (c.how == Leave::APP_QUIT_ON_PANEL) {
            StepSeconds(3.1f);
            ASSERT_EQ(layer->View().session.playState, PLAY_STATE_GAME_OVER);
        }
        if (c.how == Leave::PAUSE_QUIT_BEFORE_PANEL) QuitFromPauseMenu();
        app->OnApplicationQuit(); // after QUIT too: the game is over once
        EXPECT_EQ(sink.Named("gameover").size(), 1u);
        EXPECT_EQ(ReadStore("BestScore"), std::to_string(best));
        EXPECT_EQ(ReadStore("SavegameWave"), "0");
        ASSERT_FALSE(services.scores.empty());
        EXPECT_EQ(services.scores.front().second, best);
        RestartApp();
        EXPECT_EQ(manager()->getBestScore(), best);
        EXPECT_FALSE(HasGameToContinue());
    }
}

} // namespace
} // namespace gametest
