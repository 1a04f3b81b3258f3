// Touches on the play layer, by situation: playing, a tutorial or the pause menu shown, game over; and the
// desktop pointer, which aims and reloads.
#include "Common/KeyCodes.h"
#include "Common/TextButton.h"
#include "Game/app/GameApp.h"
#include "Game/app/GameManager.h"
#include "Game/objects/Player.h"
#include "Game/play/PlayLayer.h"
#include "engine/input/Touch.h"

// Never claims the touch: moved and ended are not wanted.
bool PlayLayer::touchBegan(engine::Touch* touch) {
    if (!isVisible() || houseAdShowing) return false;
    if (m_session.ignoreNextTouch) {
        m_session.ignoreNextTouch = false;
        return false;
    }
    const engine::Vec2 p = touch->getLocation();
    if (m_session.playState == PLAY_STATE_PLAYING) {
        if (!IsGamePaused())
            OnRunningTouch(p);
        else
            OnPausedTouch(p);
    } else if (m_session.playState == PLAY_STATE_GAME_OVER) {
        GameOver();
        LeaveForMenus();
    }
    if (GameApp* app = GameApp::sharedGameApp(); app && app->IsCursorVisible()) app->HideCursor();
    return false;
}

void PlayLayer::OnRunningTouch(engine::Vec2 p) {
    GameManager* manager = GameManager::Instance();
    if (IsPauseTouch(p)) {
        OpenPauseMenu();
    } else if (IsPlayerTouch(p)) {
        m_pPlayer->Reload();
    } else if (IsGrenadeTouch(p)) {
        if (m_pPlayer->grenades >= 1 && m_pPlayer->CanThrowGrenade())
            m_pPlayer->ThrowGrenade();
        else
            manager->PlaySound("disabled");
    } else if (!DetonateGrenade(p)) {
        m_pPlayer->SetDirectionAngle(CalcDirectionAngle(p));
        m_pPlayer->Fire();
    }
}

void PlayLayer::OnPausedTouch(engine::Vec2 p) {
    if (m_session.showingTutorial || m_session.showingGrenadeTutorial) {
        if (m_session.tutorialDelay <= 0) DismissTutorial();
        return;
    }
    if (m_session.menu != MENU_PAUSE) return;
    GameManager* manager = GameManager::Instance();
    if (m_hud.resumeButton->IsPointInside(p)) {
        ResumeFromPauseMenu();
    } else if (m_hud.restartButton->IsPointInside(p)) {
        PrepareRestartGame();
        HideMenu();
        manager->ResumeMusic();
        manager->PlaySound("ui_btn_tap");
    } else if (m_hud.quitButton->IsPointInside(p)) {
        manager->PlaySound("ui_btn_tap");
        Quicksave();
        HideMenu();
        LeaveForMenus();
    }
}

// The scene changes only after this frame's updates, which must not play on a game that was saved and left.
void PlayLayer::LeaveForMenus() {
    m_session.leftForMenus = true;
    GameManager::Instance()->RunSceneWithId(SCENE_MENU);
}

void PlayLayer::OpenPauseMenu() {
    GameManager* manager = GameManager::Instance();
    PauseGame(true);
    ShowMenu(MENU_PAUSE);
    manager->PauseMusic();
    manager->PlaySound("ui_btn_tap");
}

void PlayLayer::ResumeFromPauseMenu() {
    GameManager* manager = GameManager::Instance();
    PauseGame(false);
    HideMenu();
    manager->ResumeMusic();
    manager->PlaySound("ui_btn_tap");
}

// Escape acts only where the pause button or RESUME would: not over a tutorial, the panel or game over.
void PlayLayer::OnKeyDown(unsigned short key) {
    if (key != kKeyEscape) return;
    if (TakesPointer())
        OpenPauseMenu();
    else if (isVisible() && !houseAdShowing && m_session.playState == PLAY_STATE_PLAYING && IsGamePaused() &&
             m_session.menu == MENU_PAUSE && !m_session.showingTutorial && !m_session.showingGrenadeTutorial)
        ResumeFromPauseMenu();
}

bool PlayLayer::TakesPointer() {
    return isVisible() && !houseAdShowing && m_session.playState == PLAY_STATE_PLAYING && !IsGamePaused();
}

void PlayLayer::OnMouseMoved(int x, int y) {
    if (TakesPointer()) m_pPlayer->SetDirectionAngle(CalcDirectionAngle(engine::Vec2(float(x), float(y))));
}

void PlayLayer::OnMouseRightDown(int, int) {
    if (TakesPointer()) m_pPlayer->Reload();
}
