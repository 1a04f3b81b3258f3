// The main menu from the keys and a gamepad: the open panel's buttons as the choices, the bracket round
// the chosen one, and pressing it as a tap would.
#include "Common/FocusHighlight.h"
#include "Common/MenuItem.h"
#include "Common/TextButton.h"
#include "Game/app/GameManager.h"
#include "Game/menus/MainMenuLayer.h"

namespace {

engine::Rect ItemBox(MenuItem* item) {
    const engine::Size size = item->getContentSize();
    const engine::Vec2 p = item->getPosition();
    return {p.x - size.width / 2, p.y - size.height / 2, size.width, size.height};
}

} // namespace

int MainMenuLayer::GetFocus() const {
    return panelFocus[currentPanel];
}

// Listed afresh whenever asked: the panel may have changed, and a switch's text with it.
void MainMenuLayer::ListFocusEntries() {
    focus.Clear();
    auto addButton = [this](TextButton* button) {
        if (button) focus.Add(button->GetArea(), button->GetTextBox());
    };
    switch (currentPanel) {
    case PANEL_MAIN:
        for (MenuItem* item : {playItem, optionsItem, quitItem})
            focus.Add(ItemBox(item));
        break;
    case PANEL_OPTIONS:
        for (TextButton* button : {highscoresButton, achievementsButton, soundsButton, musicButton,
                                   moreGamesButton, creditsButton, backButton})
            addButton(button);
        break;
    case PANEL_CREDITS:
        addButton(backButton);
        break;
    case PANEL_CONTINUE:
        addButton(yesButton);
        addButton(noButton);
        break;
    case PANEL_HIGHSCORES:
    case PANEL_ACHIEVEMENTS:
        ListScoresFocus();
        break;
    default:
        break;
    }
    focus.SetIndex(panelFocus[currentPanel]);
}

// The tilted signs of the main panel tilt their bracket with them; the turning cog does not.
void MainMenuLayer::RefreshFocus() {
    ListFocusEntries();
    const int i = focus.GetIndex();
    if (i < 0) {
        focusHighlight->Mark(focusHighlight->GetBox(), false);
        return;
    }
    panelFocus[currentPanel] = i;
    float rotation = 0;
    if (currentPanel == PANEL_MAIN && i != 1) rotation = (i == 0 ? playItem : quitItem)->getRotation();
    focusHighlight->Mark(focus.GetEntry(i).mark, isVisible() && MenuFocus::IsShown(), rotation);
}

// The first key while no choice shows only shows it.
void MainMenuLayer::OnMenuCommand(EMenuCommand command) {
    const bool wasShown = MenuFocus::IsShown();
    MenuFocus::SetShown(true);
    ListFocusEntries();
    if (wasShown && focus.GetIndex() >= 0) {
        if (command == MENU_COMMAND_ACCEPT) {
            PressFocused();
        } else {
            focus.Walk(command);
            panelFocus[currentPanel] = focus.GetIndex();
        }
    }
    RefreshFocus();
}

void MainMenuLayer::PressFocused() {
    const int i = focus.GetIndex();
    switch (currentPanel) {
    case PANEL_MAIN: {
        MenuItem* items[] = {playItem, optionsItem, quitItem};
        MenuCallback(items[i]);
        break;
    }
    case PANEL_OPTIONS: {
        TextButton* buttons[] = {highscoresButton, achievementsButton, soundsButton, musicButton,
                                 moreGamesButton,  creditsButton,      backButton};
        int n = 0;
        for (TextButton* button : buttons) {
            if (!button) continue;
            if (n++ == i) {
                PressOptionsButton(button);
                break;
            }
        }
        break;
    }
    case PANEL_CREDITS:
        ShowMenu(PANEL_OPTIONS);
        GameManager::Instance()->PlaySound("ui_btn_tap");
        break;
    case PANEL_CONTINUE:
        PressContinue(i == 0);
        break;
    case PANEL_HIGHSCORES:
        PressHighscores(i);
        break;
    case PANEL_ACHIEVEMENTS:
        PressAchievements(i);
        break;
    default:
        break;
    }
}
