#pragma once
// Per-frame updates by priority: lower priorities run first, equal ones in registration order.
#include "engine/core/Ref.h"

#include <vector>

namespace engine {

// Anything with a per-frame update: nodes and plain reference-counted objects.
class Updatable {
public:
    virtual ~Updatable() = default;
    virtual void update(float dt) = 0;
};

class Scheduler {
public:
    // `owner` is retained while scheduled. Scheduling an already scheduled target changes its priority
    // and pause flag. An entry added during `tick` first runs in the next frame.
    void scheduleUpdate(Updatable* target, Ref* owner, int priority, bool paused);
    // Safe during `tick`: an entry not yet run this frame is skipped.
    void unscheduleUpdate(Updatable* target);
    void unscheduleAll();
    bool isScheduled(const Updatable* target) const;
    int getPriority(const Updatable* target) const; // 0 when not scheduled

    // Nodes off stage are paused; plain objects are not paused unless asked.
    void pauseTarget(Updatable* target);
    void resumeTarget(Updatable* target);
    bool isTargetPaused(const Updatable* target) const;

    void tick(float dt); // runs every live, unpaused entry once, by priority

private:
    struct Entry {
        Updatable* target;
        Ref* owner;
        int priority;
        bool paused;
        bool removed;
        unsigned long order;
    };
    Entry* find(const Updatable* target);
    const Entry* find(const Updatable* target) const;
    void mergePending();

    std::vector<Entry> entries;  // sorted by (priority, order)
    std::vector<Entry> pending;  // added during a tick
    std::vector<Ref*> releasing; // owners of entries removed during a tick, released after it
    unsigned long nextOrder = 0;
    bool ticking = false;
    bool needsCompaction = false;
};

} // namespace engine
