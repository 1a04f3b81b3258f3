#pragma once

namespace engine {

class Touch;

// A targeted single-touch delegate. `touchBegan` returns whether it claims the touch; only claimers get
// moved, ended and cancelled for it.
class TouchDelegate {
public:
    virtual ~TouchDelegate() = default;
    virtual bool touchBegan(Touch* touch) = 0;
    virtual void touchMoved(Touch*) {}
    virtual void touchEnded(Touch*) {}
    virtual void touchCancelled(Touch*) {}
};

} // namespace engine
