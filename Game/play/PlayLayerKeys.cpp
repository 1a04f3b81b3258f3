// Keys and gamepad buttons in a game, by situation: running, the pause menu, a tutorial, game over. What
// they do is what the touches do there; the pause menu is walked like the menus.
#include "Common/FocusHighlight.h"
#include "Common/KeyCodes.h"
#include "Common/TextButton.h"
#include "Game/objects/Player.h"
#include "Game/play/PlayLayer.h"

bool PlayLayer::InPauseMenu() {
    return isVisible() && !houseAdShowing && m_session.playState == PLAY_STATE_PLAYING &&
           m_session.menu == MENU_PAUSE && !m_session.showingTutorial && !m_session.showingGrenadeTutorial;
}

bool PlayLayer::InTutorial() {
    return isVisible() && !houseAdShowing && m_session.playState == PLAY_STATE_PLAYING &&
           (m_session.showingTutorial || m_session.showingGrenadeTutorial);
}

bool PlayLayer::InGameOver() {
    return isVisible() && !houseAdShowing && m_session.playState == PLAY_STATE_GAME_OVER;
}

void PlayLayer::OnKeyDown(unsigned short key) {
    if (TakesPointer()) {
        OnRunningKey(key);
    } else if (InPauseMenu()) {
        if (key == kKeyP)
            ResumeFromPauseMenu();
        else
            OnPauseMenuCommand(MenuCommandForKey(key));
    } else if (key == kKeyEnter || key == kKeyKeypadEnter) {
        OnContinueKey();
    }
}

// A menu opened from the keys shows its choice at once.
void PlayLayer::OnRunningKey(unsigned short key) {
    switch (key) {
    case kKeyEscape:
    case kKeyP:
        MenuFocus::SetShown(true);
        OpenPauseMenu();
        break;
    case kKeyR:
        m_pPlayer->Reload();
        break;
    case kKeyG:
    case kKeySpace:
        ThrowGrenadeOrBuzz();
        break;
    default:
        break;
    }
}

void PlayLayer::OnGamepadButtonDown(EGamepadInputIdentifier button) {
    m_crosshair.SetPad(button, true);
    if (TakesPointer()) {
        OnRunningButton(button);
    } else if (InPauseMenu()) {
        if (button == GAMEPAD_BUTTON_START)
            ResumeFromPauseMenu();
        else
            OnPauseMenuCommand(MenuCommandForButton(button));
    } else if (button == GAMEPAD_BUTTON_A || button == GAMEPAD_BUTTON_START) {
        OnContinueKey();
    }
}

void PlayLayer::OnRunningButton(EGamepadInputIdentifier button) {
    switch (button) {
    case GAMEPAD_BUTTON_A:
    case GAMEPAD_TRIGGER_RIGHT:
        FireAt(m_crosshair.GetPosition());
        break;
    case GAMEPAD_BUTTON_X:
    case GAMEPAD_BUTTON_LEFT_SHOULDER:
        m_pPlayer->Reload();
        break;
    case GAMEPAD_BUTTON_Y:
    case GAMEPAD_TRIGGER_LEFT:
        ThrowGrenadeOrBuzz();
        break;
    case GAMEPAD_BUTTON_START:
        MenuFocus::SetShown(true);
        OpenPauseMenu();
        break;
    default:
        break;
    }
}

void PlayLayer::OnGamepadButtonUp(EGamepadInputIdentifier button) {
    m_crosshair.SetPad(button, false);
}

// The stick is followed in every situation, so the crosshair knows how it leans when the game runs again.
void PlayLayer::OnGamepadJoystick(EGamepadInputIdentifier stick, engine::Vec2 direction) {
    if (stick != GAMEPAD_STICK_LEFT) return;
    m_crosshair.SetStick(direction);
    const EMenuCommand walk = m_pauseStick.Push(direction);
    if (InPauseMenu()) OnPauseMenuCommand(walk);
}

// The menus come back showing the choice of the keys that led there.
void PlayLayer::OnContinueKey() {
    if (InTutorial()) {
        ContinueFromTutorial();
    } else if (InGameOver()) {
        MenuFocus::SetShown(true);
        LeaveGameOver();
    }
}

// The first key in a menu whose choice is not shown only shows it.
void PlayLayer::OnPauseMenuCommand(EMenuCommand command) {
    if (command == MENU_COMMAND_NONE) return;
    if (command == MENU_COMMAND_BACK) {
        ResumeFromPauseMenu();
        return;
    }
    const bool wasShown = MenuFocus::IsShown();
    MenuFocus::SetShown(true);
    RefreshPauseFocus();
    if (!wasShown) return;
    if (command == MENU_COMMAND_ACCEPT) {
        PressPauseButton(m_pauseFocus.GetIndex());
        return;
    }
    m_pauseFocus.Walk(command);
    RefreshPauseFocus();
}

void PlayLayer::RefreshPauseFocus() {
    m_pauseFocus.Clear();
    for (TextButton* button : {m_hud.resumeButton, m_hud.restartButton, m_hud.quitButton})
        m_pauseFocus.Add(button->GetArea(), button->GetTextBox());
    const int i = m_pauseFocus.GetIndex();
    m_hud.pauseHighlight->Mark(m_pauseFocus.GetEntry(i).mark, InPauseMenu() && MenuFocus::IsShown());
}
