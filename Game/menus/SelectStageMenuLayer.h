#pragma once
// Chooses the stage of a new game and shows the music unlocks.
#include "Common/MenuLayer.h"

class SelectStageMenuLayer : public MenuLayer {
public:
    static SelectStageMenuLayer* create();
    void MenuCallback(engine::Ref* sender) override;
};
