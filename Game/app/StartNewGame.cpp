/*
 * Starts a game in a fixed order: the listener hears of it first, then the layer is set up, and
 * only then is it shown.
 */
#include "Game/app/StartNewGame.h"

#include "Common/GameScene.h"
#include "Game/app/GameManager.h"
#include "Game/app/GameStartHook.h"
#include "Game/play/PlayLayer.h"

bool StartNewGame(int stage) {
    GameManager* manager = GameManager::Instance();
    PlayLayer* layer = manager->GetPlayLayer();
    if (!layer) return false;
    NotifyGameStart({false, false, stage, layer->GetFirstWaveOfNextGame()});
    // The layer counts stages from 0, so stage 3 becomes 2.
    layer->SetCurrentStage(stage - 1);
    layer->PrepareNewGame();
    manager->GetGameScene()->ActivateGameLayer(GAME_LAYER_PLAY);
    manager->RunSceneWithId(SCENE_GAME);
    manager->PlayGameMusic();
    return true;
}
