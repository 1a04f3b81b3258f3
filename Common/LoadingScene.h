#pragma once
// Shows the loading picture; its first update initialises the whole game and switches to the menus.
#include "engine/scene/Scene.h"

class LoadingScene : public engine::Scene {
public:
    static constexpr const char* kPicture = "loading.pvr";
    static LoadingScene* create();
    bool init() override;
    void update(float dt) override;
    void onExit() override;
};
