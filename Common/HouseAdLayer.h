#pragma once
// The cross-promotion panel. The game manager attaches it to the running scene to show it.
#include "engine/scene/Layer.h"

class HouseAdLayer : public engine::Layer {
public:
    static HouseAdLayer* create();
    virtual void Show() { setVisible(true); }
    virtual void Hide() { setVisible(false); }
};
