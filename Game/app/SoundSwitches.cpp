/*
 * Flips the manager's sound and music switches, by direct call or through the S and M keys, which
 * count only in the menu and game scenes.
 */
#include "Game/app/SoundSwitches.h"

#include "Common/KeyCodes.h"
#include "Game/app/GameManager.h"
#include "Game/play/PlayLayer.h"

void ToggleSounds() {
    GameManager* manager = GameManager::Instance();
    manager->SetSoundsOn(!manager->IsSoundsOn());
}

void ToggleMusic() {
    GameManager* manager = GameManager::Instance();
    manager->SetMusicOn(!manager->IsMusicOn());
    PlayLayer* layer = manager->GetPlayLayer();
    // Music switched on under the pause menu is paused at once, to match the paused game.
    if (manager->IsMusicOn() && layer && manager->GetRunningSceneId() == SCENE_GAME &&
        layer->View().session.menu == MENU_PAUSE)
        manager->PauseMusic();
}

bool HandleSwitchKey(unsigned short key) {
    if (key != kKeyS && key != kKeyM) return false;
    GameManager* manager = GameManager::Instance();
    const int scene = manager->GetRunningSceneId();
    // In other scenes the key is left to the caller.
    if (scene != SCENE_MENU && scene != SCENE_GAME) return false;
    if (key == kKeyS)
        ToggleSounds();
    else
        ToggleMusic();
    // Heard only when the sounds were just switched on, as on the options panel.
    manager->PlaySound("ui_btn_tap");
    return true;
}
