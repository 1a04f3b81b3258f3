// Opening and closing the main menu's panels, and the taps on their text buttons.
#include "Common/MenuScene.h"
#include "Common/TextButton.h"
#include "Common/platform/URLHelper.h"
#include "Game/app/ContinueGame.h"
#include "Game/app/GameApp.h"
#include "Game/app/GameManager.h"
#include "Game/app/SoundSwitches.h"
#include "Game/menus/MainMenuLayer.h"
#include "engine/input/Touch.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"

namespace {

void Tap() {
    GameManager::Instance()->PlaySound("ui_btn_tap");
}

} // namespace

int MainMenuLayer::GetPanel() const {
    return currentPanel;
}

// The list is made anew on each call, without the null game-services buttons. ListFocusEntries and
// PressFocused skip the same nulls in the same order, so a change of order here has to be made
// there too.
std::vector<TextButton*> MainMenuLayer::OptionsEntries() const {
    std::vector<TextButton*> entries;
    for (TextButton* button :
         {highscoresButton, achievementsButton, soundsButton, musicButton, moreGamesButton, creditsButton})
        if (button) entries.push_back(button);
    return entries;
}

// Shows or hides one panel's widgets and leaves currentPanel alone, which lets OnHide close a
// score panel without choosing another. The main panel returns before the last line because it has
// no overlay.
void MainMenuLayer::SetPanelVisible(int panel, bool visible) {
    switch (panel) {
    case PANEL_MAIN:
        itemMenu->setVisible(visible);
        RefreshBestScore(visible);
        return;
    case PANEL_OPTIONS:
        for (TextButton* button : OptionsButtons())
            button->SetVisible(visible);
        helpLabel->setVisible(visible);
        break;
    case PANEL_CREDITS:
        for (engine::LabelBMFont* label : creditLabels)
            label->setVisible(visible);
        backButton->SetVisible(visible);
        break;
    case PANEL_CONTINUE:
        questionLabel->setVisible(visible);
        yesButton->SetVisible(visible);
        noButton->SetVisible(visible);
        break;
    case PANEL_HIGHSCORES:
        highscores.SetVisible(visible);
        backButton->SetVisible(visible);
        break;
    case PANEL_ACHIEVEMENTS:
        achievements.SetVisible(visible);
        backButton->SetVisible(visible);
        break;
    default:
        return;
    }
    dimOverlay->setVisible(visible);
}

// Afterwards currentPanel says PANEL_MAIN although the picture buttons may be hidden;
// ShowMenu(PANEL_MAIN) brings them back.
void MainMenuLayer::HideMenu() {
    dimOverlay->setVisible(false);
    SetPanelVisible(currentPanel, false);
    currentPanel = PANEL_MAIN;
}

void MainMenuLayer::ShowMenu(int panel) {
    if (panel != PANEL_MAIN) StopWaiting(); // another panel chosen meanwhile
    // Opening any other panel forgets the replay, which is why OnShow copies the flag before it
    // opens the main panel.
    if (panel != PANEL_HIGHSCORES) backFromReplay = false;
    // The old panel closes before the new one opens. BACK and the overlay are shared, so hiding
    // the old panel afterwards would take them from the new one. It also has to come before
    // currentPanel is set, which it reads and resets.
    HideMenu();
    if (panel == PANEL_HIGHSCORES) highscores.Refresh();
    if (panel == PANEL_ACHIEVEMENTS) achievements.Refresh();
    currentPanel = panel;
    SetPanelVisible(panel, true);
}

// Also called from update every frame, so that a switch made by key shows on the buttons.
void MainMenuLayer::RefreshSwitchTexts() {
    GameManager* manager = GameManager::Instance();
    soundsButton->SetText(manager->IsSoundsOn() ? "SOUNDS ON" : "SOUNDS OFF");
    musicButton->SetText(manager->IsMusicOn() ? "MUSIC ON" : "MUSIC OFF");
}

void MainMenuLayer::OnBack() {
    switch (currentPanel) {
    case PANEL_OPTIONS:
    case PANEL_CONTINUE:
        ShowMenu(PANEL_MAIN);
        break;
    case PANEL_CREDITS:
    case PANEL_HIGHSCORES:
    case PANEL_ACHIEVEMENTS:
        ShowMenu(PANEL_OPTIONS);
        break;
    // The main panel has nothing to go back to, so the command passes without a sound.
    default:
        return;
    }
    Tap();
}

bool MainMenuLayer::touchBegan(engine::Touch* touch) {
    GameApp* app = GameApp::sharedGameApp();
    if (app && app->IsCursorVisible()) app->HideCursor();
    // A hidden menu leaves the touch to the base class, but the cursor has already been hidden by
    // then.
    if (!isVisible()) return MenuLayer::touchBegan(touch);
    const engine::Vec2 p = touch->getLocation();
    switch (currentPanel) {
    case PANEL_OPTIONS:
        return OptionsTouch(p);
    // The credits and the question act on their buttons and then let the base class decide whether
    // the touch is claimed; the options and both score panels claim it themselves.
    case PANEL_CREDITS:
        CreditsTouch(p);
        break;
    case PANEL_CONTINUE:
        ContinueTouch(p);
        break;
    case PANEL_HIGHSCORES:
        HighscoresTouch(p);
        return true;
    case PANEL_ACHIEVEMENTS:
        AchievementsTouch(p);
        return true;
    default:
        break;
    }
    return MenuLayer::touchBegan(touch);
}

std::vector<TextButton*> MainMenuLayer::OptionsButtons() const {
    // BACK comes first, so it wins where touch areas overlap. The rows are as wide as the screen:
    // with six of them and H() = 600 the lowest is centred at 75 and reaches down to 34.5, while
    // BACK reaches up to 85.5. The keys walk BACK last instead.
    std::vector<TextButton*> buttons = {backButton};
    for (TextButton* button : OptionsEntries())
        buttons.push_back(button);
    return buttons;
}

// Always claimed: a tap beside the entries is ignored.
bool MainMenuLayer::OptionsTouch(const engine::Vec2& p) {
    for (TextButton* button : OptionsButtons()) {
        if (!button->IsPointInside(p)) continue;
        PressOptionsButton(button);
        // One tap presses one button, and the press may already have changed the panel.
        break;
    }
    return true;
}

// Shared by taps and by the keys through PressFocused. Both pass a button that exists, so a null
// game-services member never matches.
void MainMenuLayer::PressOptionsButton(TextButton* button) {
    if (button == backButton) {
        ShowMenu(PANEL_MAIN);
    } else if (button == highscoresButton) {
        OpenLeaderboard();
    } else if (button == achievementsButton) {
        OpenAchievements();
    } else if (button == soundsButton) {
        // The tap below is heard only when the sounds were just switched on.
        ToggleSounds();
        RefreshSwitchTexts();
    } else if (button == musicButton) {
        ToggleMusic();
        RefreshSwitchTexts();
    } else if (button == moreGamesButton) {
        URLHelper::Instance()->OpenDeveloperAppStoreURL();
    } else if (button == creditsButton) {
        ShowMenu(PANEL_CREDITS);
    } else {
        return;
    }
    Tap();
}

void MainMenuLayer::CreditsTouch(const engine::Vec2& p) {
    if (!backButton->IsPointInside(p)) return;
    ShowMenu(PANEL_OPTIONS);
    Tap();
}

void MainMenuLayer::ContinueTouch(const engine::Vec2& p) {
    if (yesButton->IsPointInside(p))
        PressContinue(true);
    else if (noButton->IsPointInside(p))
        PressContinue(false);
}

// Entry 0 of the keys and a tap on YES both arrive here with true. The question closes before the
// game or the stage select opens, so its widgets and the overlay are not left showing in this
// layer.
void MainMenuLayer::PressContinue(bool yes) {
    HideMenu();
    if (yes)
        ContinueGame();
    else
        GameManager::Instance()->GetMenuScene()->ShowMenu(MENU_LAYER_SELECT_STAGE);
    Tap();
}
