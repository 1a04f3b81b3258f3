/*
 * Maps scene ids to string literals, so the returned pointer stays valid and needs no freeing.
 */
#include "Common/SceneNames.h"

#include "Common/GameManagerBase.h"

const char* GetSceneName(int sceneId) {
    switch (sceneId) {
    case SCENE_LOADING:
        return "loading";
    case SCENE_MENU:
        return "menu";
    case SCENE_GAME:
        return "game";
    default:
        return "none";
    }
}
