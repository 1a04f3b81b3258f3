// Escape in a game: it pauses where the pause button would and resumes where RESUME would, and nowhere else.
#include "StageFixture.h"

#include "Common/KeyCodes.h"

namespace gametest {
namespace {

class PlayKeysTest : public StageFixture {
protected:
    void Escape() { manager()->OnKeyDown(kKeyEscape); }
    bool Paused() { return layer->View().session.menu == MENU_PAUSE && manager()->IsGamePaused(); }
};

TEST_F(PlayKeysTest, EscapeOpensThePauseMenuAndThenResumes) {
    StartStage(1);
    manager()->OnKeyDown(kKeyEscape + 1);
    EXPECT_FALSE(Paused()) << "other keys do nothing";
    Escape();
    EXPECT_TRUE(Paused());
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    EXPECT_EQ(PlayCount("ui_btn_tap"), 1);
    Escape();
    EXPECT_EQ(layer->View().session.menu, MENU_NONE);
    EXPECT_FALSE(manager()->IsGamePaused());
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    EXPECT_EQ(PlayCount("ui_btn_tap"), 2);
    Escape();
    EXPECT_TRUE(Paused()) << "and pauses again";
}

TEST_F(PlayKeysTest, EscapeLeavesATutorialAndTheHouseAdAlone) {
    StartStage(1, false);
    ASSERT_TRUE(layer->View().session.showingTutorial);
    Escape();
    EXPECT_TRUE(layer->View().session.showingTutorial);
    EXPECT_NE(layer->View().session.menu, MENU_PAUSE);

    StartStage(1);
    layer->ShowHouseAd();
    Escape();
    EXPECT_NE(layer->View().session.menu, MENU_PAUSE);
}

TEST_F(PlayKeysTest, EscapeInTheMenusDoesNotReachTheGame) {
    StartStage(1);
    manager()->RunSceneWithId(SCENE_MENU);
    Step();
    Escape();
    EXPECT_NE(layer->View().session.menu, MENU_PAUSE);
}

} // namespace
} // namespace gametest
