// The keys in a game: Escape and P pause where the pause button would and resume where RESUME would, and
// nowhere else; R reloads, G and Space throw a grenade; the pause menu is walked with the arrows and pressed
// with Enter; Enter ends a tutorial and the game-over screen; M keeps a paused game's music paused.
#include "StageFixture.h"

#include "Common/FocusHighlight.h"
#include "Common/KeyCodes.h"
#include "Common/MenuFocus.h"
#include "Common/TextButton.h"

namespace gametest {
namespace {

// Sends key presses into a started stage and reads their effect from the layer's view, the player,
// the manager and the count of sounds played. Escape goes straight to the manager, the other keys
// through the desktop listener. Each test calls StartStage first; false as its second argument
// leaves the tutorial up. Menus, music and the player answer a key at once, but a change of scene
// shows only after a following Step.
class PlayKeysTest : public StageFixture {
protected:
    void Escape() { manager()->OnKeyDown(kKeyEscape); }
    // As the host delivers it.
    void Key(unsigned short key) { app->getDesktopInputListener()->onKeyDown(key); }
    // Wants the open menu and the manager's paused flag together, so a false result does not tell
    // which one is missing; tests that care read session.menu or IsGamePaused themselves.
    bool Paused() { return layer->View().session.menu == MENU_PAUSE && manager()->IsGamePaused(); }
    int PauseFocus() { return layer->View().pauseFocus.GetIndex(); }
    bool HighlightShown() { return layer->View().hud.pauseHighlight->isVisible(); }
};

TEST_F(PlayKeysTest, EscapeOpensThePauseMenuAndThenResumes) {
    StartStage(1);
    manager()->OnKeyDown(kKeyEscape + 1);
    EXPECT_FALSE(Paused()) << "other keys do nothing";
    Escape();
    EXPECT_TRUE(Paused());
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    // The count runs on through the test: the opening press makes it 1, the resuming one 2.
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
    // The scene asked for takes over in the next frame; without this Step Escape would still meet
    // the running game.
    Step();
    Escape();
    EXPECT_NE(layer->View().session.menu, MENU_PAUSE);
}

TEST_F(PlayKeysTest, RReloadsAndGOrSpaceThrowAGrenade) {
    StartStage(1);
    player->shells = 1;
    Key(kKeyR);
    EXPECT_EQ(player->state, Player::PLAYER_STATE_RELOADING);
    for (unsigned short key : {kKeyG, kKeySpace}) {
        // The pass for G ends with the player throwing, so Space needs a fresh stage for the idle
        // check to hold.
        StartStage(1);
        player->grenades = 0;
        Key(key);
        // Sound counts outlive StartStage: G's refusal makes 1 and Space's, in the second pass, 2.
        EXPECT_EQ(PlayCount("disabled"), key == kKeyG ? 1 : 2) << "none to throw";
        EXPECT_EQ(player->state, Player::PLAYER_STATE_IDLE);
        player->grenades = 2;
        Key(key);
        EXPECT_EQ(player->state, Player::PLAYER_STATE_THROWING_GRENADE) << key;
        EXPECT_EQ(player->grenades, 1) << key;
    }
    StartStage(1);
    Key(kKeyP);
    ASSERT_TRUE(Paused()) << "P pauses as Escape does";
    // One shell and two grenades let R and G work in a running game, so an idle player here is due
    // to the pause alone.
    player->shells = 1;
    player->grenades = 2;
    Key(kKeyR);
    Key(kKeyG);
    EXPECT_EQ(player->state, Player::PLAYER_STATE_IDLE) << "nothing while paused";
    EXPECT_EQ(player->grenades, 2);
    Key(kKeyP);
    EXPECT_FALSE(Paused());
}

TEST_F(PlayKeysTest, ThePauseMenuWalksAndPressesWithTheKeys) {
    StartStage(1);
    // A score other than 0, so that the 0 after RESTART shows a new game and not an untouched
    // counter.
    Arrange().Score(40);
    Escape();
    EXPECT_TRUE(HighlightShown()) << "opened from the keys, it shows the choice";
    EXPECT_EQ(PauseFocus(), 0);
    Key(kKeyDown);
    EXPECT_EQ(PauseFocus(), 1);
    EXPECT_NEAR(layer->View().hud.pauseHighlight->getPositionY(), layer->View().hud.restartButton->position.y,
                0.5f);
    Key(kKeyEnter); // RESTART
    EXPECT_FALSE(Paused());
    EXPECT_EQ(layer->View().counters.score, 0);
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    EXPECT_FALSE(HighlightShown());

    Escape();
    EXPECT_EQ(PauseFocus(), 0) << "every opening starts on RESUME";
    // The indexes run RESUME 0, RESTART 1, QUIT 2, so one step up from 0 wraps to 2.
    Key(kKeyUp);
    EXPECT_EQ(PauseFocus(), 2) << "round to QUIT";
    Key(kKeyEnter);
    Step();
    EXPECT_EQ(manager()->GetRunningSceneId(), SCENE_MENU);
    EXPECT_TRUE(layer->View().session.gameInProgress) << "left to be continued";
}

// Opened with the mouse, the pause menu shows no choice until a key asks for it.
TEST_F(PlayKeysTest, AfterTheMouseTheFirstKeyOnlyShowsTheChoice) {
    StartStage(1);
    // Mouse movement makes the pointer the last device used, which is why the menu then opens
    // without its highlight.
    app->getDesktopInputListener()->onMouseMoved(100, 100);
    Tap(Centre(layer->View().hud.pauseButton));
    ASSERT_TRUE(Paused());
    EXPECT_FALSE(HighlightShown());
    Key(kKeyEnter);
    EXPECT_TRUE(Paused()) << "RESUME was not pressed";
    EXPECT_TRUE(HighlightShown());
    // The Enter before left the focus on 0, so Tab takes it to 1; had that Enter moved it too,
    // this would read 2.
    Key(kKeyTab);
    EXPECT_EQ(PauseFocus(), 1);
    app->getDesktopInputListener()->onMouseMoved(110, 100);
    Step();
    EXPECT_FALSE(HighlightShown());
}

TEST_F(PlayKeysTest, EnterEndsATutorialOnceItMayAndTheGameOverScreen) {
    StartStage(1, false);
    Key(kKeyEnter);
    EXPECT_TRUE(layer->View().session.showingTutorial) << "not within its first seconds";
    StepSeconds(3.1f);
    Key(kKeyKeypadEnter);
    EXPECT_FALSE(layer->View().session.showingTutorial);
    EXPECT_FALSE(manager()->IsGamePaused());

    // With a single life one hit kills, and 3.5 seconds outlast the three dead seconds that come
    // before game over.
    player->lives = 1;
    player->TakeDamage();
    StepSeconds(3.5f);
    ASSERT_EQ(layer->View().session.playState, PLAY_STATE_GAME_OVER);
    Escape();
    EXPECT_EQ(layer->View().session.playState, PLAY_STATE_GAME_OVER) << "Escape does nothing there";
    Key(kKeyEnter);
    Step();
    EXPECT_EQ(manager()->GetRunningSceneId(), SCENE_MENU);
    EXPECT_FALSE(layer->View().session.gameInProgress);
    EXPECT_TRUE(MenuFocus::IsShown()) << "the menus come back showing the keys' choice";
}

// Switched back on over the pause menu, the game's music waits for RESUME.
TEST_F(PlayKeysTest, MusicSwitchedOnInThePauseMenuStaysPaused) {
    StartStage(1);
    Escape();
    Key(kKeyM);
    EXPECT_FALSE(manager()->IsMusicOn());
    EXPECT_EQ(MusicName(), "");
    Key(kKeyM);
    EXPECT_TRUE(manager()->IsMusicOn());
    // The setting is on again but the track must stay silent; the Escape below resumes the game
    // and its music together.
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    Escape();
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    Key(kKeyS);
    EXPECT_FALSE(manager()->IsSoundsOn()) << "S from the game too";
    EXPECT_FALSE(Paused()) << "and nothing else";
}

} // namespace
} // namespace gametest
