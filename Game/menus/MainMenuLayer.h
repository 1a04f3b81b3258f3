#pragma once
// The first menu after loading and the one the game returns to.
#include "Common/MenuLayer.h"

class MainMenuLayer : public MenuLayer {
public:
    static MainMenuLayer* create();
    void MenuCallback(engine::Ref* sender) override;
};
