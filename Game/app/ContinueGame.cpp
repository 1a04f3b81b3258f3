/*
 * Picks between the live game in the play layer and the saved one, prepares it and switches to the
 * game scene; the check in HasGameToContinue also guarantees ContinueGame a non-null layer.
 */
#include "Game/app/ContinueGame.h"

#include "Common/GameScene.h"
#include "Game/app/GameManager.h"
#include "Game/app/GameStartHook.h"
#include "Game/play/PlayLayer.h"

bool HasGameToContinue() {
    GameManager* manager = GameManager::Instance();
    PlayLayer* layer = manager->GetPlayLayer();
    return layer && (layer->IsSomeGameInProgress() || manager->getSavegameWave() > 1);
}

bool ContinueGame() {
    if (!HasGameToContinue()) return false;
    GameManager* manager = GameManager::Instance();
    PlayLayer* layer = manager->GetPlayLayer();
    // Read once before either prepare call, so the start notice and the branch below agree.
    const bool live = layer->IsSomeGameInProgress();
    // The saved stage counts from 0 and is announced from 1.
    NotifyGameStart({true, live, manager->getSavegameStage() + 1, 1});
    if (live)
        layer->PrepareResumeGameInProgress();
    else
        layer->PrepareResumeGame();
    manager->GetGameScene()->ActivateGameLayer(GAME_LAYER_PLAY);
    manager->RunSceneWithId(SCENE_GAME);
    manager->PlayGameMusic();
    return true;
}
