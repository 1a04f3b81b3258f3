#pragma once
// The game scene's layer above the playfield: the play layer puts its overlays and floating texts here.
#include "Common/GameLayer.h"

class InGameUILayer : public GameLayer {
public:
    static InGameUILayer* create();
};
