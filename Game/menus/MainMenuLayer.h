#pragma once
// The first menu after loading and the one the game returns to: three live picture buttons (play, options,
// quit) with the best score, and text panels over a dark-red overlay (options, credits, the continue
// question, and the high scores and achievements where the game draws the game services' views).
#include "Common/MenuFocus.h"
#include "Common/MenuLayer.h"
#include "Game/menus/AchievementsPanel.h"
#include "Game/menus/HighscoresPanel.h"
#include "engine/core/Geometry.h"

#include <vector>

namespace engine {
class LabelBMFont;
class Menu;
class Sprite;
} // namespace engine
class FocusHighlight;
class MenuItem;
class TextButton;

// The open panel.
enum EMainMenuPanel {
    PANEL_MAIN = 0,
    PANEL_OPTIONS = 1,
    PANEL_CREDITS = 2,
    PANEL_CONTINUE = 3,
    PANEL_HIGHSCORES = 4,
    PANEL_ACHIEVEMENTS = 5,
    PANEL_COUNT
};

class MainMenuLayer : public MenuLayer {
public:
    static constexpr const char* kBackground = "ui_main.pvr";
    static MainMenuLayer* create();
    bool init() override;
    ~MainMenuLayer() override;

    void OnShow() override;
    void OnHide() override;
    void ShowMenu(int panel);
    void HideMenu();
    void MenuCallback(engine::Ref* sender) override;
    bool touchBegan(engine::Touch* touch) override;
    void OnBack() override;
    // Arrows, Tab, the d-pad and the stick walk the open panel's buttons; Enter, A and Start press the
    // chosen one as a tap would.
    void OnMenuCommand(EMenuCommand command) override;
    void OnMouseMoved(int, int) override {}
    void update(float dt) override;
    void OnScreenEdgesChanged(const engine::Rect& visible) override;

    // Which panel is open (an EMainMenuPanel).
    int GetPanel() const override;
    // The chosen button of the open panel, in the order the keys walk them: PLAY, OPTIONS, QUIT; the
    // options list top to bottom, then BACK; YES, NO; BACK on the credits; the high scores' WATCH buttons
    // top to bottom, then BACK; the achievements' NEXT, PREV, BACK.
    int GetFocus() const override;

    int currentPanel = PANEL_MAIN;
    engine::Menu* itemMenu = nullptr;
    MenuItem* playItem = nullptr;
    MenuItem* optionsItem = nullptr;
    MenuItem* quitItem = nullptr;
    engine::Vec2 playItemHome, quitItemHome;
    engine::Sprite* dimOverlay = nullptr;
    // Retained; the two game-services entries stay null without the services.
    TextButton* highscoresButton = nullptr;
    TextButton* achievementsButton = nullptr;
    TextButton* soundsButton = nullptr;
    TextButton* musicButton = nullptr;
    TextButton* moreGamesButton = nullptr;
    TextButton* creditsButton = nullptr;
    TextButton* yesButton = nullptr;
    TextButton* noButton = nullptr;
    TextButton* backButton = nullptr;
    engine::LabelBMFont* questionLabel = nullptr;
    engine::LabelBMFont* creditLabels[6] = {};
    engine::LabelBMFont* helpLabel = nullptr; // the keys and buttons, under the options list
    engine::LabelBMFont* waitLabel = nullptr; // PLAY's wait for what the host still fetches, with its share
    engine::LabelBMFont* bestScoreLabel = nullptr; // on the main panel once there is one
    HighscoresPanel highscores;
    AchievementsPanel achievements;
    FocusHighlight* focusHighlight = nullptr;
    MenuFocus focus;
    int panelFocus[PANEL_COUNT] = {}; // the choice each panel had last, by EMainMenuPanel
    // A replay was started from the high scores: the menu shows them again, as they were, when it comes back.
    bool backFromReplay = false;
    float animTimer = 0.075f;
    float optionsPulseScale = 1.0f;
    float optionsPulseDirection = -1.0f;
    bool needsSignIn = true;
    bool waitingToPlay = false;

private:
    void BuildPictureButtons();
    void BuildOptionsList();
    void BuildContinueQuestion();
    void BuildCredits();
    void BuildHelpLine();
    void BuildBackgroundAndOverlay();
    void BuildBestScore();
    void RefreshBestScore(bool shown);
    TextButton* AddTextButton(const char* text, float x, float y, float width);
    engine::LabelBMFont* AddLabel(const char* text, float x, float y, float scale);
    // The options list top to bottom, without the entries that do not exist.
    std::vector<TextButton*> OptionsEntries() const;
    void SetPanelVisible(int panel, bool visible);
    void RefreshSwitchTexts();

    bool OptionsTouch(const engine::Vec2& p);
    void CreditsTouch(const engine::Vec2& p);
    void ContinueTouch(const engine::Vec2& p);
    // The options list and BACK, in the order their touch areas are tried.
    std::vector<TextButton*> OptionsButtons() const;
    void PressOptionsButton(TextButton* button);
    void PressContinue(bool yes);
    // HIGHSCORES and ACHIEVEMENTS: the services' view, which the game draws itself where the services have
    // none (MainMenuScores.cpp).
    void OpenLeaderboard();
    void OpenAchievements();
    void HighscoresTouch(const engine::Vec2& p);
    void AchievementsTouch(const engine::Vec2& p);
    void PressHighscores(int entry);
    void PressAchievements(int entry);
    void WatchGame(int game);
    void ListScoresFocus();

    // Keys and pad (MainMenuFocus.cpp).
    void ListFocusEntries();
    void RefreshFocus();
    void PressFocused();
    void OnPlay();
    // PLAY once the stage select and a game have their files (MainMenuWait.cpp).
    void BuildWaitLabel();
    void WaitToPlay();
    void StopWaiting();
    void OpenPlay();
    void ShakePictureButtons(float dt);
    void TurnOptionsButton(float dt);
};
