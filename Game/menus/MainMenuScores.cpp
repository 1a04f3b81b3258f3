// HIGHSCORES and ACHIEVEMENTS: the game services are told which view the player asked for; where they have
// no views of their own (ours, on the desktop and the web) the game opens its own panel, which the taps, the
// keys and a pad work as the other panels.
#include "Common/TextButton.h"
#include "Common/platform/SocialGamingManager.h"
#include "Game/app/GameManager.h"
#include "Game/menus/MainMenuLayer.h"
#include "Game/play/Achievements.h"

namespace {

void Tap() {
    GameManager::Instance()->PlaySound("ui_btn_tap");
}

} // namespace

void MainMenuLayer::OpenLeaderboard() {
    SocialGamingManager* services = SocialGamingManager::Instance();
    services->ShowLeaderboard(kScoreLeaderboardId);
    if (services->AreViewsInGame()) ShowMenu(PANEL_HIGHSCORES);
}

void MainMenuLayer::OpenAchievements() {
    SocialGamingManager* services = SocialGamingManager::Instance();
    services->ShowAchievements();
    if (services->AreViewsInGame()) ShowMenu(PANEL_ACHIEVEMENTS);
}

// Always claimed, as the options are: a tap beside the buttons is ignored.
void MainMenuLayer::HighscoresTouch(const engine::Vec2& p) {
    if (backButton->IsPointInside(p)) {
        PressHighscores(highscores.GetWatchCount());
        return;
    }
    const int game = highscores.WatchAt(p);
    if (game >= 0) PressHighscores(game);
}

void MainMenuLayer::AchievementsTouch(const engine::Vec2& p) {
    if (backButton->IsPointInside(p)) {
        PressAchievements(AchievementsPanel::kFocusEntries);
        return;
    }
    if (achievements.Touch(p)) Tap();
}

// The WATCH buttons, then BACK.
void MainMenuLayer::PressHighscores(int entry) {
    Tap();
    if (entry < highscores.GetWatchCount())
        WatchGame(entry);
    else
        ShowMenu(PANEL_OPTIONS);
}

// NEXT, PREV, then BACK.
void MainMenuLayer::PressAchievements(int entry) {
    Tap();
    if (entry < AchievementsPanel::kFocusEntries)
        achievements.Press(entry);
    else
        ShowMenu(PANEL_OPTIONS);
}

// The replay takes over from here; the menu comes back to these high scores with this button chosen.
void MainMenuLayer::WatchGame(int game) {
    panelFocus[PANEL_HIGHSCORES] = game;
    if (highscores.Watch(game)) backFromReplay = true;
}

void MainMenuLayer::ListScoresFocus() {
    if (currentPanel == PANEL_HIGHSCORES)
        highscores.AddFocusEntries(focus);
    else
        achievements.AddFocusEntries(focus);
    focus.Add(backButton->GetArea(), backButton->GetTextBox());
}
