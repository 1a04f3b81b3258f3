// Opening and closing the main menu's panels, and the taps on their text buttons.
#include "Common/MenuScene.h"
#include "Common/TextButton.h"
#include "Common/platform/SocialGamingManager.h"
#include "Common/platform/URLHelper.h"
#include "Game/app/ContinueGame.h"
#include "Game/app/GameApp.h"
#include "Game/app/GameManager.h"
#include "Game/menus/MainMenuLayer.h"
#include "Game/play/Achievements.h"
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

std::vector<TextButton*> MainMenuLayer::OptionsEntries() const {
    std::vector<TextButton*> entries;
    for (TextButton* button :
         {highscoresButton, achievementsButton, soundsButton, musicButton, moreGamesButton, creditsButton})
        if (button) entries.push_back(button);
    return entries;
}

void MainMenuLayer::SetPanelVisible(int panel, bool visible) {
    switch (panel) {
    case PANEL_MAIN:
        itemMenu->setVisible(visible);
        return;
    case PANEL_OPTIONS:
        for (TextButton* button : OptionsEntries())
            button->SetVisible(visible);
        backButton->SetVisible(visible);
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
    default:
        return;
    }
    dimOverlay->setVisible(visible);
}

void MainMenuLayer::HideMenu() {
    dimOverlay->setVisible(false);
    SetPanelVisible(currentPanel, false);
    currentPanel = PANEL_MAIN;
}

void MainMenuLayer::ShowMenu(int panel) {
    HideMenu();
    SetPanelVisible(panel, true);
    currentPanel = panel;
}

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
        ShowMenu(PANEL_OPTIONS);
        break;
    default:
        return;
    }
    Tap();
}

bool MainMenuLayer::touchBegan(engine::Touch* touch) {
    GameApp* app = GameApp::sharedGameApp();
    if (app && app->IsCursorVisible()) app->HideCursor();
    if (!isVisible()) return MenuLayer::touchBegan(touch);
    const engine::Vec2 p = touch->getLocation();
    switch (currentPanel) {
    case PANEL_OPTIONS:
        return OptionsTouch(p);
    case PANEL_CREDITS:
        CreditsTouch(p);
        break;
    case PANEL_CONTINUE:
        ContinueTouch(p);
        break;
    default:
        break;
    }
    return MenuLayer::touchBegan(touch);
}

// Always claimed: a tap beside the entries is ignored.
bool MainMenuLayer::OptionsTouch(const engine::Vec2& p) {
    GameManager* manager = GameManager::Instance();
    SocialGamingManager* services = SocialGamingManager::Instance();
    if (backButton->IsPointInside(p)) {
        ShowMenu(PANEL_MAIN);
    } else if (highscoresButton && highscoresButton->IsPointInside(p)) {
        services->ShowLeaderboard(kScoreLeaderboardId);
    } else if (achievementsButton && achievementsButton->IsPointInside(p)) {
        services->ShowAchievements();
    } else if (soundsButton->IsPointInside(p)) {
        // The tap below is heard only when the sounds were just switched on.
        manager->SetSoundsOn(!manager->IsSoundsOn());
        RefreshSwitchTexts();
    } else if (musicButton->IsPointInside(p)) {
        manager->SetMusicOn(!manager->IsMusicOn());
        RefreshSwitchTexts();
    } else if (moreGamesButton->IsPointInside(p)) {
        URLHelper::Instance()->OpenDeveloperAppStoreURL();
    } else if (creditsButton->IsPointInside(p)) {
        ShowMenu(PANEL_CREDITS);
    } else {
        return true;
    }
    Tap();
    return true;
}

void MainMenuLayer::CreditsTouch(const engine::Vec2& p) {
    if (!backButton->IsPointInside(p)) return;
    ShowMenu(PANEL_OPTIONS);
    Tap();
}

void MainMenuLayer::ContinueTouch(const engine::Vec2& p) {
    if (yesButton->IsPointInside(p)) {
        HideMenu();
        ContinueGame();
        Tap();
    } else if (noButton->IsPointInside(p)) {
        HideMenu();
        GameManager::Instance()->GetMenuScene()->ShowMenu(MENU_LAYER_SELECT_STAGE);
        Tap();
    }
}
