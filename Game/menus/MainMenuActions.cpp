// The main menu's picture buttons and its frame: showing and hiding, the three taps, the sign-in on the
// first frame, and the shaking and pulsing that keep the buttons alive.
#include "Common/MenuItem.h"
#include "Common/MenuScene.h"
#include "Common/platform/Downloads.h"
#include "Common/platform/SocialGamingManager.h"
#include "Game/app/ContinueGame.h"
#include "Game/app/GameApp.h"
#include "Game/app/GameManager.h"
#include "Game/menus/MainMenuLayer.h"
#include "Game/objects/ObjectSupport.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr float kShakeInterval = 0.075f;

float RandomSign() {
    return RandomNegate() ? 1.0f : -1.0f;
}

// Offsets from the home position, never the current one, so the shaking cannot drift. Home (100,
// 50) with offsets 3 and -1 gives (103, 49).
engine::Vec2 Shaken(const engine::Vec2& home) {
    const float dx = RandomSign() * float(RangeRandom(0, 4));
    const float dy = RandomSign() * float(RangeRandom(0, 4));
    return home + engine::Vec2(dx, dy);
}

} // namespace

// Back from a replay started on the high scores, they are open again with the choices as they were.
void MainMenuLayer::OnShow() {
    MenuLayer::OnShow();
    scheduleUpdate();
    const bool toHighscores = backFromReplay;
    ShowMenu(PANEL_MAIN);
    animTimer = kShakeInterval;
    optionsPulseScale = 1.0f;
    optionsPulseDirection = -1.0f;
    dimOverlay->setVisible(false);
    RefreshSwitchTexts();
    if (toHighscores) {
        ShowMenu(PANEL_HIGHSCORES);
    } else {
        for (int& choice : panelFocus)
            choice = 0; // the first button of every panel
    }
    RefreshFocus();
}

// A score panel left open (for a replay) stops its buttons, which would draw on the random numbers of
// whatever runs meanwhile; OnShow opens it again.
void MainMenuLayer::OnHide() {
    MenuLayer::OnHide();
    unscheduleUpdate();
    StopWaiting();
    if (currentPanel == PANEL_HIGHSCORES || currentPanel == PANEL_ACHIEVEMENTS)
        SetPanelVisible(currentPanel, false);
}

void MainMenuLayer::MenuCallback(engine::Ref* sender) {
    auto* item = dynamic_cast<MenuItem*>(sender);
    if (!item) return;
    // Tags without a case are ignored, without a sound.
    switch (item->getTag()) {
    case 0:
        OnPlay();
        break;
    case 1:
        ShowMenu(PANEL_OPTIONS);
        GameManager::Instance()->PlaySound("ui_btn_tap");
        break;
    case 4:
        if (GameApp* app = GameApp::sharedGameApp()) app->QuitApplication();
        break;
    default:
        break;
    }
}

void MainMenuLayer::OnPlay() {
    GameManager::Instance()->PlaySound("ui_btn_tap");
    if (DownloadedPercent() < 100) {
        waitingToPlay = true;
        WaitToPlay();
        return;
    }
    OpenPlay();
}

void MainMenuLayer::OpenPlay() {
    if (HasGameToContinue())
        ShowMenu(PANEL_CONTINUE);
    else
        GameManager::Instance()->GetMenuScene()->ShowMenu(MENU_LAYER_SELECT_STAGE);
}

void MainMenuLayer::update(float dt) {
    if (needsSignIn) {
        SocialGamingManager* services = SocialGamingManager::Instance();
        if (services->IsAvailable()) services->AuthenticatePlayer();
        needsSignIn = false;
    }
    RefreshSwitchTexts(); // S and M may have switched them
    if (waitingToPlay) WaitToPlay();
    RefreshFocus(); // the panel, the texts or the mouse may have changed it
    if (currentPanel != PANEL_MAIN) return;
    ShakePictureButtons(dt);
    TurnOptionsButton(dt);
}

void MainMenuLayer::ShakePictureButtons(float dt) {
    animTimer -= dt;
    if (animTimer > 0) return;
    playItem->setRotation(float(RangeRandom(17, 23)));
    playItem->setPosition(Shaken(playItemHome));
    // A full interval starts again, dropping any overshoot, so at most one shake happens per
    // frame.
    animTimer = kShakeInterval;
    float quitAngle = float(RangeRandom(0, 2));
    if (RandomNegate()) quitAngle = -quitAngle;
    quitItem->setRotation(quitAngle);
    quitItem->setPosition(Shaken(quitItemHome));
    // Advances only on shake steps, by the current frame's dt: at 60 frames a second about 0.033 a
    // step. Hitting 0.9 or 1.0 clamps the scale and reverses the pulse.
    optionsPulseScale += 2 * dt * optionsPulseDirection;
    if (optionsPulseScale < 0.9f) {
        optionsPulseScale = 0.9f;
        optionsPulseDirection = 1;
    } else if (optionsPulseScale > 1.0f) {
        optionsPulseScale = 1.0f;
        optionsPulseDirection = -1;
    }
    optionsItem->setScale(optionsPulseScale);
}

// Runs every frame, unlike the shaking, and completes a turn in 3.6 seconds. The angle is read
// back from the button, so it is first clamped to 0 to 360.
void MainMenuLayer::TurnOptionsButton(float dt) {
    float angle = optionsItem->getRotation();
    if (angle < 0) angle = 0;
    if (angle > 360) angle = 360;
    angle += 100 * dt;
    // Subtracting keeps the excess, so 361.5 continues at 1.5 without a jump.
    if (angle > 360) angle -= 360;
    optionsItem->setRotation(angle);
}
