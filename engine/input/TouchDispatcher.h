#pragma once
// Delivers touches to targeted delegates by priority (lower first; equal priorities in registration
// order). A delegate that claims a touch and swallows keeps it from the delegates after it. Changes to the
// delegate list during a dispatch take effect when the dispatch ends.
#include "engine/input/Touch.h"
#include "engine/input/TouchDelegate.h"

#include <vector>

namespace engine {

class Ref;

class TouchDispatcher {
public:
    // `owner` (the node behind the delegate, if any) is retained while registered.
    void addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches,
                             Ref* owner = nullptr);
    void removeDelegate(TouchDelegate* delegate);
    void removeAllDelegates();
    bool isRegistered(const TouchDelegate* delegate) const;

    void setDispatchEvents(bool enabled) { dispatchEvents = enabled; }
    bool isDispatchEvents() const { return dispatchEvents; }

    // Entry points for the host (one touch at a time; id 0 is the mouse).
    void touchBegan(int id, Vec2 location);
    void touchMoved(int id, Vec2 location);
    void touchEnded(int id, Vec2 location);
    void touchCancelled(int id, Vec2 location);

private:
    struct Handler {
        TouchDelegate* delegate;
        Ref* owner;
        int priority;
        bool swallows;
        unsigned long order;
        std::vector<int> claimed; // touch ids this delegate claimed
    };
    struct PendingChange {
        bool add;
        Handler handler;
    };
    enum class Phase { Moved, Ended, Cancelled };
    void deliver(int id, Vec2 location, Phase phase);
    void applyPending();
    Handler* findHandler(const TouchDelegate* delegate);

    std::vector<Handler> handlers; // sorted by (priority, order)
    std::vector<PendingChange> pending;
    std::vector<Touch> touches;
    unsigned long nextOrder = 0;
    bool dispatching = false;
    bool dispatchEvents = true;
};

} // namespace engine
