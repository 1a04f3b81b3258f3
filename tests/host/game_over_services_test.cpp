// A game's end reported to the desktop's local game services: the game runs in-process on a real store,
// its game over posts through the bridge, and its own save flushes what the services recorded.
#include "Common/AppConfig.h"
#include "Game/app/GameManager.h"
#include "Game/app/StartNewGame.h"
#include "Game/play/Achievements.h"
#include "Game/play/PlayLayer.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/core/Ref.h"
#include "engine/platform/Application.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"
#include "engine/storage/UserDefault.h"
#include "host/common/services/LocalGameServices.h"
#include "host/desktop/AppFactory.h"
#include "host/desktop/PlatformMethods.h"

#include "InProcessEngine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using host::LocalGameServices;

namespace {

class GameOverServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        hosttest::PrepareInProcessEngine(dir);
        LocalGameServices::resetSession();
        LocalGameServices::registerMethods(host::kAppClassName);
        app = hosttest::LaunchInProcessGame();
    }
    void TearDown() override { hosttest::ShutDownInProcessGame(app); }

    testsupport::TempFolder dir{"gf-game-over-services"};
    std::unique_ptr<engine::Application> app;
};

TEST_F(GameOverServicesTest, TheLocalServicesKeepWhatTheGameOverPosts) {
    GameManager* m = GameManager::Instance();
    m->setTutorialDone(true);
    m->setTutorialGrenadeDone(true);
    m->totalKills = 1500;
    m->totalHeadshotKills = 60;
    m->totalLegshotKills = 10;
    ASSERT_TRUE(StartNewGame(1));
    PlayLayer* layer = m->GetPlayLayer();
    layer->IncreaseScore(700);
    layer->GameOver();

    // Read back from the file, as the next start of the program would.
    engine::UserDefault::destroyInstance();
    EXPECT_EQ(LocalGameServices::bestScore(kScoreLeaderboardId), 700);
    EXPECT_EQ(LocalGameServices::bestScore(kKillsLeaderboardId), 1500);
    EXPECT_EQ(LocalGameServices::achievementPercent(ShotMixAchievements()[0].id), 80);
    int complete = 0;
    for (const AchievementGoal& goal : GameOverAchievements())
        complete += LocalGameServices::achievementPercent(goal.id) == 100;
    EXPECT_EQ(complete, 2) << "100 and 1000 kills";
    EXPECT_EQ(engine::UserDefault::instance().getIntegerForKey("BestScore"), 700);
}

} // namespace
