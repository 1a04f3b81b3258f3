// The menus from the keyboard and a gamepad, as the host delivers them: the first key shows the choice,
// arrows, Tab, the d-pad and the stick walk it, Enter and A press it as a tap would, Escape and B go back,
// the mouse hides it again; S and M switch the sounds and the music from anywhere.
#include "FakeGameServices.h"
#include "GameTest.h"

#include "Common/FocusHighlight.h"
#include "Common/KeyCodes.h"
#include "Common/MenuFocus.h"
#include "Common/MenuItem.h"
#include "Common/MenuScene.h"
#include "Common/TextButton.h"
#include "Game/menus/MainMenuLayer.h"
#include "Game/menus/SelectStageMenuLayer.h"
#include "engine/scene/LabelBMFont.h"

#include <string>

namespace gametest {
namespace {

// Sends key, gamepad and mouse events into the app's desktop input listener and checks where the
// menus' choice goes. Whether the choice is shown is shared by all menus through MenuFocus, while
// each layer keeps its own focus index and highlight. With the choice hidden, an arrow, Tab, Enter
// or d-pad press only brings it up; the next one walks or presses. LaunchMenu has to come first,
// as it finds the two layers the tests look at. Most effects are checked at once, but a frame is
// run after mouse moves, scene changes and label updates.
class MenuKeysTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        services.Register();
        engine::PlatformRegistry::registerMethod(kAppClassName, "quitApplication", "()V",
                                                 [this](const engine::PlatformArgs&) {
                                                     ++quits;
                                                     return engine::PlatformValue();
                                                 });
    }
    void LaunchMenu(bool withServices = false) {
        services.available = withServices;
        Launch();
        menu = static_cast<MainMenuLayer*>(Menus()->GetMenuLayer(MENU_LAYER_MAIN));
        stages = static_cast<SelectStageMenuLayer*>(Menus()->GetMenuLayer(MENU_LAYER_SELECT_STAGE));
    }
    MenuScene* Menus() { return manager()->GetMenuScene(); }
    // As the host delivers them.
    void Key(unsigned short key, int times = 1) {
        // Only key-downs are sent, so a repeat count means that many presses with no release
        // between them.
        for (int i = 0; i < times; ++i)
            app->getDesktopInputListener()->onKeyDown(key);
    }
    void Pad(EGamepadInputIdentifier button) {
        // A button is always let go again, so pressing the same one twice counts as two presses.
        app->getDesktopInputListener()->onGamepadButtonDown(button);
        app->getDesktopInputListener()->onGamepadButtonUp(button);
    }
    // The stick keeps its place until the next call, so a test must send (0, 0) before a second
    // push counts. A negative y points down the list.
    void Stick(float x, float y) { app->getDesktopInputListener()->onGamepadStick(GAMEPAD_STICK_LEFT, x, y); }
    int Taps() { return PlayCount("ui_btn_tap"); }
    // The bracket shows round `box` (design units), trimmed at most a little where it meets the screen's
    // edge.
    static void ExpectMarked(FocusHighlight* h, const engine::Rect& box) {
        EXPECT_TRUE(h->isVisible());
        const engine::Rect marked = h->GetBox();
        // The mark may be smaller than the box but not stick out of it by more than half a unit.
        // It must also cover over 60 percent each way: for the 300 by 140 box round PLAY, more
        // than 180 by 84. A mark that has shrunk to nothing therefore fails.
        EXPECT_GE(marked.getMinX(), box.getMinX() - 0.5f);
        EXPECT_LE(marked.getMaxX(), box.getMaxX() + 0.5f);
        EXPECT_GE(marked.getMinY(), box.getMinY() - 0.5f);
        EXPECT_LE(marked.getMaxY(), box.getMaxY() + 0.5f);
        EXPECT_GT(marked.size.width, 0.6f * box.size.width);
        EXPECT_GT(marked.size.height, 0.6f * box.size.height);
    }
    // A missing key reads as true. False therefore proves that the setting was written, while true
    // may also mean that nothing was ever stored.
    static bool Stored(const char* key) { return engine::UserDefault::instance().getBoolForKey(key, true); }

    FakeServices services;
    MainMenuLayer* menu = nullptr;
    SelectStageMenuLayer* stages = nullptr;
    int quits = 0;
};

TEST_F(MenuKeysTest, TheFirstKeyShowsTheChoiceTheNextWalkAndPress) {
    LaunchMenu();
    EXPECT_FALSE(MenuFocus::IsShown());
    EXPECT_FALSE(menu->focusHighlight->isVisible()) << "mouse players never see it";
    Key(kKeyDown);
    EXPECT_TRUE(MenuFocus::IsShown());
    EXPECT_EQ(menu->GetFocus(), 0) << "shown on PLAY, not moved";
    // Taken from where the button stands right now, because it shakes. No frame runs between the
    // key and this check, so both go by the same position.
    ExpectMarked(menu->focusHighlight,
                 {menu->playItem->getPositionX() - 150, menu->playItem->getPositionY() - 70, 300, 140});
    EXPECT_EQ(Taps(), 0);
    Key(kKeyRight);
    EXPECT_EQ(menu->GetFocus(), 1) << "the options cog, right of PLAY";
    Key(kKeyLeft);
    EXPECT_EQ(menu->GetFocus(), 0);
    Key(kKeyEnter);
    EXPECT_EQ(Menus()->GetCurrentMenu(), MENU_LAYER_SELECT_STAGE) << "PLAY, nothing to continue";
    // Only Enter was heard; showing the choice and walking it are silent.
    EXPECT_EQ(Taps(), 1);
    EXPECT_FALSE(menu->focusHighlight->isVisible());
    // The choice moves over to the new menu and is visible there at once, without another key to
    // bring it up.
    EXPECT_EQ(stages->GetFocus(), 0);
    ExpectMarked(stages->focusHighlight, stages->GetStageArea(1));
}

// Through every panel and back, each step by the key a player would use.
TEST_F(MenuKeysTest, EveryPanelIsReachedAndLeftByKeys) {
    LaunchMenu(true);
    Key(kKeyTab); // shows PLAY
    Key(kKeyTab);
    Key(kKeyEnter);
    ASSERT_EQ(menu->GetPanel(), PANEL_OPTIONS);
    EXPECT_EQ(menu->GetFocus(), 0) << "HIGHSCORES first";
    ExpectMarked(menu->focusHighlight, menu->highscoresButton->GetTextBox());
    // With the services there are six entries, so five steps from 0 reach the last one, CREDITS.
    // BACK follows it as one more stop before the list starts again.
    Key(kKeyDown, 5);
    EXPECT_EQ(menu->GetFocus(), 5);
    ExpectMarked(menu->focusHighlight, menu->creditsButton->GetTextBox());
    Key(kKeyEnter);
    ASSERT_EQ(menu->GetPanel(), PANEL_CREDITS);
    ExpectMarked(menu->focusHighlight, menu->backButton->GetTextBox());
    Key(kKeyEnter); // BACK
    ASSERT_EQ(menu->GetPanel(), PANEL_OPTIONS);
    EXPECT_EQ(menu->GetFocus(), 5) << "back on CREDITS, where it was";
    Key(kKeyDown);
    ExpectMarked(menu->focusHighlight, menu->backButton->GetTextBox());
    Key(kKeyDown);
    EXPECT_EQ(menu->GetFocus(), 0) << "the list goes round";
    Key(kKeyEscape);
    EXPECT_EQ(menu->GetPanel(), PANEL_MAIN);
    EXPECT_EQ(menu->GetFocus(), 1) << "on the cog that opened the options";
    // One tap each for the cog, CREDITS, BACK and Escape. The ten or so steps of walking add
    // nothing.
    EXPECT_EQ(Taps(), 4);

    menu->ShowMenu(PANEL_CONTINUE);
    EXPECT_EQ(menu->GetFocus(), 0) << "YES";
    Key(kKeyDown);
    Key(kKeyKeypadEnter);
    EXPECT_EQ(Menus()->GetCurrentMenu(), MENU_LAYER_SELECT_STAGE) << "NO starts anew at the stage select";
    Key(kKeyEscape);
    EXPECT_EQ(Menus()->GetCurrentMenu(), MENU_LAYER_MAIN);
    // Left of PLAY the choice goes round to QUIT, the last of the three picture buttons.
    Key(kKeyLeft);
    EXPECT_EQ(menu->GetFocus(), 2);
    Key(kKeySpace);
    EXPECT_EQ(quits, 1) << "QUIT";
}

TEST_F(MenuKeysTest, AGamepadWalksPressesAndBacksOut) {
    LaunchMenu();
    Pad(GAMEPAD_DPAD_DOWN); // shows
    Pad(GAMEPAD_DPAD_RIGHT);
    Pad(GAMEPAD_BUTTON_A);
    ASSERT_EQ(menu->GetPanel(), PANEL_OPTIONS);
    // A push counts once, however long it is held or how much further it goes: -0.9 moves from 0
    // to 1 and -1 leaves it there. Only after the stick has been centred does -0.7 move on to 2,
    // and the slight sideways lean is ignored.
    Stick(0, -0.9f);
    Stick(0, -1); // still the same push
    EXPECT_EQ(menu->GetFocus(), 1);
    Stick(0, 0);
    Stick(0.1f, -0.7f);
    EXPECT_EQ(menu->GetFocus(), 2);
    Pad(GAMEPAD_BUTTON_START); // presses too: MORE GAMES
    Pad(GAMEPAD_BUTTON_B);
    EXPECT_EQ(menu->GetPanel(), PANEL_MAIN);
    Pad(GAMEPAD_BUTTON_X); // means nothing in a menu
    EXPECT_EQ(menu->GetPanel(), PANEL_MAIN);
    // Closing the options left the choice on the cog, so one step left is PLAY. With no saved game
    // it leads straight to the stage select.
    Pad(GAMEPAD_DPAD_LEFT);
    Pad(GAMEPAD_BUTTON_A);
    EXPECT_EQ(Menus()->GetCurrentMenu(), MENU_LAYER_SELECT_STAGE);
    Pad(GAMEPAD_BUTTON_B);
    EXPECT_EQ(Menus()->GetCurrentMenu(), MENU_LAYER_MAIN);
}

TEST_F(MenuKeysTest, TheMouseHidesTheChoiceAndTheNextKeyOnlyShowsIt) {
    LaunchMenu();
    Key(kKeyDown);
    Key(kKeyRight);
    app->getDesktopInputListener()->onMouseMoved(10, 10);
    // The layer takes its highlight down in the next frame, not within the mouse event.
    Step();
    EXPECT_FALSE(MenuFocus::IsShown());
    EXPECT_FALSE(menu->focusHighlight->isVisible());
    Key(kKeyEnter);
    EXPECT_EQ(menu->GetPanel(), PANEL_MAIN) << "shows the cog, does not press it";
    EXPECT_TRUE(menu->focusHighlight->isVisible());
    // The mouse hides the choice but does not reset it: it comes back at 1, where Right had put
    // it.
    EXPECT_EQ(menu->GetFocus(), 1);
}

TEST_F(MenuKeysTest, TheStageSelectByKeys) {
    LaunchMenu();
    Menus()->ShowMenu(MENU_LAYER_SELECT_STAGE);
    Key(kKeyRight); // shows stage 1
    Key(kKeyRight);
    ExpectMarked(stages->focusHighlight, stages->GetStageArea(2));
    Key(kKeyEnter);
    EXPECT_EQ(PlayCount("disabled"), 1) << "stage 2 is locked";
    // The locked stage changed nothing, so one step left is stage 1 again and Down goes to the
    // sign below it.
    Key(kKeyLeft);
    Key(kKeyDown);
    EXPECT_EQ(stages->GetFocus(), 3) << "the music sign under stage 1";
    Key(kKeyEnter);
    ASSERT_TRUE(stages->IsMusicsShown());
    EXPECT_FALSE(stages->focusHighlight->isVisible()) << "no choice over the list";
    // With the list open, Enter and the arrows turn its pages instead of moving the choice.
    Key(kKeyEnter);
    EXPECT_EQ(stages->GetMusicPage(), 1);
    Key(kKeyLeft);
    EXPECT_EQ(stages->GetMusicPage(), 0);
    // Goes to page 1 first, so that Escape is tried away from the first page. It must close the
    // whole list and not just turn one page back.
    Key(kKeyRight);
    Key(kKeyEscape);
    EXPECT_FALSE(stages->IsMusicsShown()) << "Escape closes the list at once";
    EXPECT_EQ(stages->GetMusicPage(), 0);
    EXPECT_EQ(Menus()->GetCurrentMenu(), MENU_LAYER_SELECT_STAGE);
    EXPECT_TRUE(stages->focusHighlight->isVisible());
    Key(kKeyDown);
    ExpectMarked(stages->focusHighlight, stages->GetBackArea());
    Key(kKeyEnter);
    EXPECT_EQ(Menus()->GetCurrentMenu(), MENU_LAYER_MAIN);
    Key(kKeyEnter);
    Key(kKeyEnter); // stage 1, chosen when the stage select showed again
    Step();
    EXPECT_EQ(manager()->GetRunningSceneId(), SCENE_GAME);
}

// The keys go through the options buttons' code: the same store, the same save, the same tap.
TEST_F(MenuKeysTest, SAndMSwitchAsTheOptionsButtonsDo) {
    LaunchMenu();
    Key(kKeyS);
    EXPECT_FALSE(manager()->IsSoundsOn());
    EXPECT_FALSE(Stored("SoundsOn"));
    EXPECT_EQ(Taps(), 0) << "the tap is not heard with the sounds off";
    Key(kKeyS);
    EXPECT_TRUE(Stored("SoundsOn"));
    // As with the button, the setting changes before the tap is played: off is silent, on is
    // heard.
    EXPECT_EQ(Taps(), 1);
    // Some music has to be playing beforehand, or the check that M stops it would pass without
    // proving anything.
    ASSERT_NE(MusicName(), "");
    Key(kKeyM);
    EXPECT_FALSE(Stored("MusicOn"));
    EXPECT_EQ(MusicName(), "");

    menu->ShowMenu(PANEL_OPTIONS);
    Step();
    EXPECT_EQ(menu->musicButton->GetLabel()->getString(), "MUSIC OFF");
    Key(kKeyM);
    // The label is updated by the panel's next frame, so the text is read only after a step.
    Step();
    EXPECT_EQ(menu->musicButton->GetLabel()->getString(), "MUSIC ON") << "the open panel follows the key";
    EXPECT_EQ(MusicName(), "music_menu");
    Key(kKeyDown); // shows the choice
    Key(kKeyEnter);
    // Without the services SOUNDS is the first entry, so the first key shows the choice on it and
    // Enter presses it.
    EXPECT_FALSE(Stored("SoundsOn")) << "the focused SOUNDS button switches the same";
    EXPECT_EQ(menu->soundsButton->GetLabel()->getString(), "SOUNDS OFF");
}

TEST_F(MenuKeysTest, SAndMWaitForTheSavedSettingsToBeRead) {
    services.available = false;
    Launch(1); // the loading picture, nothing read yet
    Key(kKeyS);
    Key(kKeyM);
    EXPECT_TRUE(manager()->IsSoundsOn());
    EXPECT_TRUE(manager()->IsMusicOn());
    // Checked again a frame later, because a key that was kept back and applied after loading
    // would be just as wrong.
    Step();
    EXPECT_TRUE(manager()->IsSoundsOn());
    EXPECT_TRUE(Stored("SoundsOn"));
}

} // namespace
} // namespace gametest
