#pragma once
// A full-screen node that can take touches as a targeted delegate once it is on stage.
#include "engine/input/TouchDelegate.h"
#include "engine/scene/Node.h"

namespace engine {

class Layer : public Node, public TouchDelegate {
public:
    static Layer* create();
    bool init() override;

    // While touch is enabled and the layer is on stage it is registered with the touch dispatcher.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled; }
    // The registration: priority 0, not swallowing by default. Subclasses choose their own.
    virtual void registerWithTouchDispatcher();

    void onEnter() override;
    void onExit() override;

    bool touchBegan(Touch*) override { return false; }

private:
    bool touchEnabled = false;
};

} // namespace engine
