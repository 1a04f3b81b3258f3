/*
 * Keeps a frame-sized node registered for touches while it is on stage with touch enabled.
 * Registration goes through a virtual method, so a subclass can change its priority or swallowing
 * and still use the enter and exit handling here.
 */
#include "engine/scene/Layer.h"

#include "engine/core/Director.h"

namespace engine {

namespace {
TouchDispatcher& dispatcher() {
    return Director::instance().getTouchDispatcher();
}
} // namespace

Layer* Layer::create() {
    return createAutoreleased<Layer>();
}

bool Layer::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0, 0));
    setContentSize(Director::instance().getFrameSize());
    return true;
}

void Layer::setTouchEnabled(bool enabled) {
    if (touchEnabled == enabled) return;
    touchEnabled = enabled;
    // Off stage just the flag changes; onEnter reads it and registers later.
    if (!isRunning()) return;
    if (enabled)
        registerWithTouchDispatcher();
    else
        dispatcher().removeDelegate(this);
}

void Layer::registerWithTouchDispatcher() {
    dispatcher().addTargetedDelegate(this, 0, false, this);
}

void Layer::onEnter() {
    if (touchEnabled) registerWithTouchDispatcher();
    Node::onEnter();
}

void Layer::onExit() {
    // Balances onEnter, so the dispatcher does not keep a layer that has left.
    if (touchEnabled) dispatcher().removeDelegate(this);
    Node::onExit();
}

} // namespace engine
