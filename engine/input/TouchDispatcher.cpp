/*
 * Routes each touch event through the handlers in sorted order and notes, per handler, which touch
 * ids it claimed, so that moves and ends reach claimers only. While `dispatching` is set,
 * additions and removals go to `pending` instead of `handlers`, because the dispatch loops hold
 * references into that list; `applyPending` replays them after the loop. A registration with an
 * owner holds one reference on it from the add, queued or not, until the removal is applied.
 */
#include "engine/input/TouchDispatcher.h"

#include "engine/core/Ref.h"

#include <algorithm>

namespace engine {

void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches,
                                          Ref* owner) {
    if (!delegate) return;
    // Taken before the path is chosen, so a queued registration keeps its owner alive as well.
    if (owner) owner->retain();
    Handler handler{delegate, owner, priority, swallowsTouches, nextOrder++, {}};
    if (dispatching) {
        pending.push_back({true, std::move(handler)});
        return;
    }
    if (findHandler(delegate)) { // already registered: keep the first registration
        if (owner) owner->release();
        return;
    }
    // The new order number is the highest so far, so the handler lands behind its equals: with
    // priorities 0, 5, 5 a new 5 goes to index 3 and a new 3 to index 1.
    auto at =
        std::upper_bound(handlers.begin(), handlers.end(), handler, [](const Handler& a, const Handler& b) {
            return a.priority != b.priority ? a.priority < b.priority : a.order < b.order;
        });
    handlers.insert(at, std::move(handler));
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
    // The handler and its owner's reference stay until the dispatch ends, so the running loop may
    // still call the delegate.
    if (dispatching) {
        pending.push_back({false, Handler{delegate, nullptr, 0, false, 0, {}}});
        return;
    }
    auto it = std::find_if(handlers.begin(), handlers.end(),
                           [&](const Handler& h) { return h.delegate == delegate; });
    if (it == handlers.end()) return;
    Ref* owner = it->owner;
    handlers.erase(it);
    if (owner) owner->release(); // last: the owner's destructor may call back in here
}

void TouchDispatcher::removeAllDelegates() {
    if (dispatching) {
        for (const Handler& h : handlers)
            pending.push_back({false, Handler{h.delegate, nullptr, 0, false, 0, {}}});
        // Registrations made earlier in this dispatch go as well.
        for (size_t i = 0, n = pending.size(); i < n; ++i)
            if (pending[i].add)
                pending.push_back({false, Handler{pending[i].handler.delegate, nullptr, 0, false, 0, {}}});
        return;
    }
    // Emptied before the releases: an owner's destructor that calls `removeDelegate` then finds
    // nothing to erase instead of changing the list being walked.
    std::vector<Handler> old;
    old.swap(handlers);
    for (Handler& h : old)
        if (h.owner) h.owner->release();
}

bool TouchDispatcher::isRegistered(const TouchDelegate* delegate) const {
    // The list as it will be once pending changes apply.
    bool registered = std::any_of(handlers.begin(), handlers.end(),
                                  [&](const Handler& h) { return h.delegate == delegate; });
    // The last request wins: a removal followed by an addition answers true.
    for (const PendingChange& change : pending)
        if (change.handler.delegate == delegate) registered = change.add;
    return registered;
}

TouchDispatcher::Handler* TouchDispatcher::findHandler(const TouchDelegate* delegate) {
    for (Handler& h : handlers)
        if (h.delegate == delegate) return &h;
    return nullptr;
}

void TouchDispatcher::applyPending() {
    // Applied in the order they were asked for; each may release an owner, so work on a detached list.
    while (!pending.empty()) {
        std::vector<PendingChange> changes;
        changes.swap(pending);
        for (PendingChange& change : changes) {
            if (change.add) {
                // The reference taken at queueing. If the replay finds the delegate already
                // registered, dropping this one brings the count back to where it stood before the
                // request.
                Ref* owner = change.handler.owner;
                change.handler.owner = nullptr;
                addTargetedDelegate(change.handler.delegate, change.handler.priority, change.handler.swallows,
                                    owner);
                if (owner) owner->release(); // addTargetedDelegate took its own reference
            } else {
                removeDelegate(change.handler.delegate);
            }
        }
    }
}

void TouchDispatcher::touchBegan(int id, Vec2 location) {
    if (!dispatchEvents) return;
    auto known =
        std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.getId() == id; });
    if (known != touches.end()) touches.erase(known); // a began without an end: start over
    touches.emplace_back(id, location);
    Touch touch = touches.back();
    dispatching = true;
    for (Handler& h : handlers) {
        // Several delegates can claim one touch: if the first claims without swallowing and the
        // second claims and swallows, both record the id and a third is not asked.
        if (!h.delegate->touchBegan(&touch)) continue;
        h.claimed.push_back(id);
        if (h.swallows) break;
    }
    dispatching = false;
    applyPending();
}

void TouchDispatcher::touchMoved(int id, Vec2 location) {
    deliver(id, location, Phase::Moved);
}

void TouchDispatcher::touchEnded(int id, Vec2 location) {
    deliver(id, location, Phase::Ended);
}

void TouchDispatcher::touchCancelled(int id, Vec2 location) {
    deliver(id, location, Phase::Cancelled);
}

// `dispatchEvents` is not consulted here, so a touch begun before events were switched off still
// gets its moves and its end.
void TouchDispatcher::deliver(int id, Vec2 location, Phase phase) {
    auto known =
        std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.getId() == id; });
    if (known == touches.end()) return; // never began, or began while events were off
    known->moveTo(location);
    // Copied before the erase below, which invalidates `known`; delegates get this copy's address,
    // valid only during the dispatch.
    Touch touch = *known;
    if (phase != Phase::Moved) touches.erase(known);
    dispatching = true;
    for (Handler& h : handlers) {
        auto claim = std::find(h.claimed.begin(), h.claimed.end(), id);
        if (claim == h.claimed.end()) continue;
        if (phase != Phase::Moved) h.claimed.erase(claim);
        switch (phase) {
        case Phase::Moved:
            h.delegate->touchMoved(&touch);
            break;
        case Phase::Ended:
            h.delegate->touchEnded(&touch);
            break;
        case Phase::Cancelled:
            h.delegate->touchCancelled(&touch);
            break;
        }
    }
    dispatching = false;
    applyPending();
}

} // namespace engine
