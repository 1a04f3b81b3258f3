// A second run in the same process starts from the state the first started from: what a run leaves in the
// game's per-run statics (the menus' focus shown, the player's idle frame, ...) goes with its application.
#include "Common/KeyCodes.h"
#include "Common/MenuFocus.h"
#include "Game/app/GameManager.h"
#include "Game/app/StartNewGame.h"
#include "Game/objects/Player.h"
#include "host/devtools/StateDump.h"

#include "InProcessEngine.h"

#include <gtest/gtest.h>

using nlohmann::json;

namespace {

class SecondRunTest : public ::testing::Test {
protected:
    void TearDown() override {
        if (app) hosttest::ShutDownInProcessGame(app);
    }
    // A launch on a fresh store; the state dump of its menu at rest.
    json LaunchAndDump(const testsupport::TempFolder& dir) {
        hosttest::PrepareInProcessEngine(dir);
        app = hosttest::LaunchInProcessGame();
        return host::buildStateDump(2);
    }
    // What a run leaves in the statics: a key shows the menus' focus, a game idles the player.
    void PlayARun() {
        app->getDesktopInputListener()->onKeyDown(kKeyDown);
        GameManager* manager = GameManager::Instance();
        manager->setTutorialDone(true);
        manager->setTutorialGrenadeDone(true);
        ASSERT_TRUE(StartNewGame(1));
        for (int i = 0; i < 120; ++i)
            engine::Director::instance().step(1.0f / 60.0f);
    }

    std::unique_ptr<engine::Application> app;
};

TEST_F(SecondRunTest, StartsFromTheSameStateAsTheFirst) {
    testsupport::TempFolder first{"gf-first-run"}, second{"gf-second-run"};
    const json fresh = LaunchAndDump(first);
    ASSERT_FALSE(MenuFocus::IsShown());
    ASSERT_EQ(int(Player::lastIdleLegsFrame), -1);
    PlayARun();
    ASSERT_TRUE(MenuFocus::IsShown());
    ASSERT_NE(int(Player::lastIdleLegsFrame), -1);
    hosttest::ShutDownInProcessGame(app);

    const json again = LaunchAndDump(second);
    EXPECT_FALSE(MenuFocus::IsShown());
    EXPECT_EQ(int(Player::lastIdleLegsFrame), -1);
    EXPECT_EQ(again, fresh);
}

} // namespace
