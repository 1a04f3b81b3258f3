// Touches on the play layer, by situation: playing, a tutorial or the pause menu shown, game over; and the
// desktop pointer, which aims and reloads.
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
    m_crosshair.PointAt(p); // the pointer is where it pressed
    if (m_session.playState == PLAY_STATE_PLAYING) {
        if (!IsGamePaused())
            OnRunningTouch(p);
        else
            OnPausedTouch(p);
    } else if (m_session.playState == PLAY_STATE_GAME_OVER) {
        LeaveGameOver();
    }
    if (GameApp* app = GameApp::sharedGameApp(); app && app->IsCursorVisible()) app->HideCursor();
    return false;
}

void PlayLayer::OnRunningTouch(engine::Vec2 p) {
    if (IsPauseTouch(p))
        OpenPauseMenu();
    else if (IsPlayerTouch(p))
        m_pPlayer->Reload();
    else if (IsGrenadeTouch(p))
        ThrowGrenadeOrBuzz();
    else
        FireAt(p);
}

void PlayLayer::OnPausedTouch(engine::Vec2 p) {
    if (m_session.showingTutorial || m_session.showingGrenadeTutorial) {
        ContinueFromTutorial();
        return;
    }
    if (m_session.menu != MENU_PAUSE) return;
    TextButton* buttons[] = {m_hud.resumeButton, m_hud.restartButton, m_hud.quitButton};
    for (int i = 0; i < 3; ++i) {
        if (!buttons[i]->IsPointInside(p)) continue;
        PressPauseButton(i);
        return;
    }
}

void PlayLayer::ThrowGrenadeOrBuzz() {
    if (m_pPlayer->grenades >= 1 && m_pPlayer->CanThrowGrenade())
        m_pPlayer->ThrowGrenade();
    else
        GameManager::Instance()->PlaySound("disabled");
}

void PlayLayer::FireAt(engine::Vec2 p) {
    if (DetonateGrenade(p)) return; // the shot was spent on it
    m_pPlayer->SetDirectionAngle(CalcDirectionAngle(p));
    m_pPlayer->Fire();
}

void PlayLayer::ContinueFromTutorial() {
    if (m_session.tutorialDelay <= 0) DismissTutorial();
}

void PlayLayer::LeaveGameOver() {
    GameOver();
    LeaveForMenus();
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

void PlayLayer::PressPauseButton(int index) {
    GameManager* manager = GameManager::Instance();
    switch (index) {
    case 0:
        ResumeFromPauseMenu();
        break;
    case 1:
        PrepareRestartGame();
        HideMenu();
        manager->ResumeMusic();
        manager->PlaySound("ui_btn_tap");
        break;
    case 2:
        manager->PlaySound("ui_btn_tap");
        if (m_pPlayer->IsDead())
            EndDeadPlayersGame();
        else
            Quicksave();
        HideMenu();
        LeaveForMenus();
        break;
    default:
        break;
    }
}

bool PlayLayer::TakesPointer() {
    return isVisible() && !houseAdShowing && m_session.playState == PLAY_STATE_PLAYING && !IsGamePaused();
}

// The mouse in use: the crosshair follows it and the keys' choice in the pause menu no longer shows.
void PlayLayer::OnMouseMoved(int x, int y) {
    const engine::Vec2 p{float(x), float(y)};
    m_crosshair.PointAt(p);
    MenuFocus::SetShown(false);
    if (TakesPointer()) m_pPlayer->SetDirectionAngle(CalcDirectionAngle(p));
}

void PlayLayer::OnMouseRightDown(int, int) {
    if (TakesPointer()) m_pPlayer->Reload();
}
