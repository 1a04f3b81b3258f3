// The local game services of the desktop and the web, reached the way the game reaches them: through the
// bridge classes and the platform registry, on a real store file.
#include "Common/AppConfig.h"
#include "Common/GameManagerBase.h"
#include "Common/platform/SocialGamingManager.h"
#include "engine/platform/PlatformRegistry.h"
#include "engine/storage/UserDefault.h"
#include "host/common/services/LocalGameServices.h"
#include "host/desktop/PlatformMethods.h"
#include "host/devtools/DumpSections.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

using host::LocalGameServices;

namespace {

class LocalGameServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Open();
        AppLifetime::Start(); // the configuration and the bridge classes, without a game
        AppConfig::Instance()->setAppClassName(host::kAppClassName);
    }
    void TearDown() override {
        engine::PlatformRegistry::unregisterAll();
        engine::UserDefault::destroyInstance();
        AppLifetime::ShutDown();
    }
    // A start of the program: the store opens and the methods are registered.
    void Open() {
        engine::UserDefault::destroyInstance();
        engine::UserDefault::setStoreFile(dir.file("UserDefault.sqlite"));
        engine::PlatformRegistry::unregisterAll();
        LocalGameServices::resetSession();
        LocalGameServices::registerMethods(host::kAppClassName);
    }
    testsupport::TempFolder dir{"gf-services-test"};
};

TEST_F(LocalGameServicesTest, ScoresAndProgressSurviveARestart) {
    SocialGamingManager* services = SocialGamingManager::Instance();
    ASSERT_TRUE(services->IsAvailable());
    services->SubmitScore(500, "LB_POINTS", "points");
    services->SubmitScore(300, "LB_POINTS", "points"); // lower: kept in the history only
    // 1 of 3 is stored as 33 percent, the fraction dropped. The next call's 1 of 10 would be 10
    // percent, and progress does not go down.
    GameManagerBase::UpdateAchievement("ACH_ONE", 1, 3, false);
    GameManagerBase::UpdateAchievement("ACH_ONE", 1, 10, false); // lower: ignored
    engine::UserDefault::instance().flush();                     // the game's save after posting

    Open();
    EXPECT_EQ(LocalGameServices::bestScore("LB_POINTS"), 500);
    EXPECT_EQ(LocalGameServices::scoreHistory("LB_POINTS"), (std::vector<int>{500, 300}));
    EXPECT_EQ(LocalGameServices::achievementPercent("ACH_ONE"), 33);
    // The manager obtained before the restart still works with the methods that Open() registered
    // anew. 900 beats the 500 read back from the file, so the best score moves.
    services->SubmitScore(900, "LB_POINTS", "points");
    EXPECT_EQ(LocalGameServices::bestScore("LB_POINTS"), 900);
}

TEST_F(LocalGameServicesTest, HistoryKeepsTheLatestScores) {
    // Five more scores than the history holds: 1 to 5 fall out and 6 becomes the oldest, which
    // stands at the front.
    for (int i = 1; i <= LocalGameServices::kHistoryLength + 5; ++i)
        LocalGameServices::submitScore("LB", i);
    const std::vector<int> history = LocalGameServices::scoreHistory("LB");
    ASSERT_EQ(history.size(), size_t(LocalGameServices::kHistoryLength));
    EXPECT_EQ(history.front(), 6);
    EXPECT_EQ(history.back(), LocalGameServices::kHistoryLength + 5);
}

TEST_F(LocalGameServicesTest, ViewsAndSignInAreRecordedInTheDump) {
    SocialGamingManager* services = SocialGamingManager::Instance();
    services->AuthenticatePlayer();
    services->SubmitScore(1234, "LB_KILLS", "kills");
    GameManagerBase::UpdateAchievement("ACH_DONE", 150, 100, false);
    services->ShowLeaderboard("LB_KILLS");
    services->ShowAchievements();

    nlohmann::json root;
    host::runDumpSections(root);
    const nlohmann::json expected = {{"scores", {{"LB_KILLS", 1234}}},
                                     {"achievements", {{"ACH_DONE", 100}}},
                                     {"signedIn", true},
                                     {"viewsShown", {"leaderboards", "achievements"}}};
    EXPECT_EQ(root["gameServices"], expected);
}

// The services have no views of their own, so the game draws them, from the scores they hand back.
TEST_F(LocalGameServicesTest, TheGameDrawsTheViewsFromThePostedScores) {
    SocialGamingManager* services = SocialGamingManager::Instance();
    EXPECT_TRUE(services->AreViewsInGame());
    EXPECT_TRUE(services->GetPostedScores("LB_POINTS").empty());
    for (int score : {300, 900, 900})
        services->SubmitScore(score, "LB_POINTS", "points");
    services->SubmitScore(5, "LB_KILLS", "kills");
    EXPECT_EQ(services->GetPostedScores("LB_POINTS"), (std::vector<int>{300, 900, 900}));
    EXPECT_EQ(services->GetPostedScores("LB_KILLS"), std::vector<int>{5});
}

} // namespace
