// The stage select from the keys and a gamepad: the three stages, the music button and BACK as the
// choices, the bracket round the chosen one, and the music list's pages.
#include "Common/FocusHighlight.h"
#include "Common/MenuItem.h"
#include "Game/app/GameManager.h"
#include "Game/menus/SelectStageMenuLayer.h"

namespace {

enum EStageChoice { CHOICE_STAGE_1, CHOICE_STAGE_2, CHOICE_STAGE_3, CHOICE_MUSICS, CHOICE_BACK };

engine::Rect ItemBox(MenuItem* item, engine::Vec2 centre) {
    const engine::Size size = item->getContentSize();
    return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
}

} // namespace

int SelectStageMenuLayer::GetFocus() const {
    return focus.GetIndex();
}

void SelectStageMenuLayer::ListFocusEntries() {
    focus.Clear();
    for (int stage = 1; stage <= 3; ++stage)
        focus.Add(GetStageArea(stage));
    focus.Add(ItemBox(musicsItem, musicsItemHome));
    focus.Add(GetBackArea());
}

// No choice shows over the music list: every key there turns its pages.
void SelectStageMenuLayer::RefreshFocus() {
    ListFocusEntries();
    const engine::Rect box = focus.GetEntry(focus.GetIndex()).mark;
    const float tilt = focus.GetIndex() == CHOICE_MUSICS ? musicsItem->getRotation() : 0;
    focusHighlight->Mark(box, isVisible() && !musicsShown && MenuFocus::IsShown(), tilt);
}

// The first key while no choice shows only shows it.
void SelectStageMenuLayer::OnMenuCommand(EMenuCommand command) {
    if (musicsShown) {
        OnMusicListCommand(command);
        return;
    }
    const bool wasShown = MenuFocus::IsShown();
    MenuFocus::SetShown(true);
    ListFocusEntries();
    if (wasShown) {
        if (command == MENU_COMMAND_ACCEPT)
            PressFocused();
        else
            focus.Walk(command);
    }
    RefreshFocus();
}

void SelectStageMenuLayer::PressFocused() {
    switch (focus.GetIndex()) {
    case CHOICE_STAGE_1:
    case CHOICE_STAGE_2:
    case CHOICE_STAGE_3:
        PressStage(focus.GetIndex() + 1);
        break;
    case CHOICE_MUSICS:
        MenuCallback(musicsItem);
        break;
    case CHOICE_BACK:
        PressBack();
        break;
    default:
        break;
    }
}

// Forward as a tap turns the page; back from the second page goes to the first.
void SelectStageMenuLayer::OnMusicListCommand(EMenuCommand command) {
    GameManager* manager = GameManager::Instance();
    switch (command) {
    case MENU_COMMAND_ACCEPT:
    case MENU_COMMAND_NEXT:
    case MENU_COMMAND_RIGHT:
    case MENU_COMMAND_DOWN:
        TurnMusicPage();
        manager->PlaySound("ui_btn_tap");
        break;
    case MENU_COMMAND_LEFT:
    case MENU_COMMAND_UP:
        if (GetMusicPage() == 0) return;
        musicPage = 0;
        UpdateUnlockableMusics();
        manager->PlaySound("ui_btn_tap");
        break;
    default:
        break;
    }
}
