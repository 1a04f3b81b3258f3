#include "engine/actions/Action.h"

#include <algorithm>

namespace engine {

void Action::startWithTarget(Node* t) {
    originalTarget = target = t;
}

void Action::stop() {
    target = nullptr;
}

// --- ActionInterval ---------------------------------------------------------------------------------

bool ActionInterval::initWithDuration(float d) {
    duration = d;
    elapsed = 0;
    firstTick = true;
    return true;
}

void ActionInterval::startWithTarget(Node* t) {
    Action::startWithTarget(t);
    elapsed = 0;
    firstTick = true;
}

void ActionInterval::step(float dt) {
    // The frame that starts an action shows its first state, whatever that frame's length.
    if (firstTick) {
        firstTick = false;
        elapsed = 0;
    } else {
        elapsed += dt;
    }
    const float t = duration > 0 ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
    update(t);
}

// --- RepeatForever ----------------------------------------------------------------------------------

RepeatForever* RepeatForever::create(ActionInterval* inner) {
    return createAutoreleased<RepeatForever>(inner);
}

bool RepeatForever::init(ActionInterval* action) {
    if (!action) return false;
    assignRetained(inner, action);
    return true;
}

RepeatForever::~RepeatForever() {
    if (inner) inner->release();
}

void RepeatForever::startWithTarget(Node* t) {
    Action::startWithTarget(t);
    inner->startWithTarget(t);
}

void RepeatForever::stop() {
    inner->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    inner->step(dt);
    if (!inner->isDone()) return;
    // Start the next pass where this one overshot, so the loop keeps its pace at any frame rate.
    const float overshoot = inner->getElapsed() - inner->getDuration();
    inner->startWithTarget(target);
    inner->step(0);
    inner->step(overshoot);
}

} // namespace engine
