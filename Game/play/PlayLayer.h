#pragma once
// The gameplay layer of the game scene. It lives for the whole run, so a game left for the menus
// survives there.
#include "Common/GameLayer.h"

class GameObject;

class PlayLayer : public GameLayer {
public:
    static PlayLayer* create();
    bool init() override;

    bool IsGamePaused();
    // Retires an object from inside its own update.
    void MoveToTrash(GameObject* object);
};
