#include "engine/core/Scheduler.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

bool runsBefore(int priorityA, unsigned long orderA, int priorityB, unsigned long orderB) {
    return priorityA != priorityB ? priorityA < priorityB : orderA < orderB;
}

} // namespace

Scheduler::Entry* Scheduler::find(const Updatable* target) {
    return const_cast<Entry*>(std::as_const(*this).find(target));
}

const Scheduler::Entry* Scheduler::find(const Updatable* target) const {
    // Removed entries linger until the tick ends; they no longer count as scheduled.
    for (const auto* list : {&entries, &pending})
        for (const Entry& e : *list)
            if (e.target == target && !e.removed) return &e;
    return nullptr;
}

void Scheduler::scheduleUpdate(Updatable* target, Ref* owner, int priority, bool paused) {
    if (Entry* existing = find(target)) {
        existing->paused = paused;
        if (existing->priority == priority) return;
    }
    if (owner) owner->retain(); // before the old entry lets go, which may hold the last reference
    // A new priority is a new registration: it joins the end of its priority group.
    unscheduleUpdate(target);
    Entry entry{target, owner, priority, paused, false, nextOrder++};
    if (ticking) {
        pending.push_back(entry);
        return;
    }
    auto at = std::upper_bound(entries.begin(), entries.end(), entry, [](const Entry& a, const Entry& b) {
        return runsBefore(a.priority, a.order, b.priority, b.order);
    });
    entries.insert(at, entry);
}

void Scheduler::unscheduleUpdate(Updatable* target) {
    Entry* entry = find(target);
    if (!entry) return;
    if (ticking) {
        // Released when the tick ends: the owner may be the object whose update is running now.
        entry->removed = true;
        needsCompaction = true;
        return;
    }
    Ref* owner = entry->owner;
    entries.erase(entries.begin() + (entry - entries.data()));
    if (owner) owner->release();
}

void Scheduler::unscheduleAll() {
    if (ticking) {
        for (auto* list : {&entries, &pending})
            for (Entry& e : *list)
                e.removed = true;
        needsCompaction = true;
        return;
    }
    // Detach first: releasing may destroy nodes that call back into the scheduler.
    std::vector<Entry> doomed;
    doomed.swap(entries);
    for (Entry& e : doomed)
        if (e.owner) e.owner->release();
}

bool Scheduler::isScheduled(const Updatable* target) const {
    return find(target) != nullptr;
}

int Scheduler::getPriority(const Updatable* target) const {
    const Entry* e = find(target);
    return e ? e->priority : 0;
}

void Scheduler::pauseTarget(Updatable* target) {
    if (Entry* e = find(target)) e->paused = true;
}

void Scheduler::resumeTarget(Updatable* target) {
    if (Entry* e = find(target)) e->paused = false;
}

bool Scheduler::isTargetPaused(const Updatable* target) const {
    const Entry* e = find(target);
    return e && e->paused;
}

void Scheduler::tick(float dt) {
    ticking = true;
    // Index loop: entries never move during the tick (additions wait in `pending`).
    const size_t count = entries.size();
    for (size_t i = 0; i < count; ++i) {
        const Entry& e = entries[i];
        if (!e.removed && !e.paused) e.target->update(dt);
    }
    ticking = false;
    mergePending();
}

void Scheduler::mergePending() {
    // Drop removed entries first, then release their owners, whose destructors may reach back in here.
    releasing.clear();
    if (needsCompaction) {
        needsCompaction = false;
        for (auto* list : {&entries, &pending}) {
            for (const Entry& e : *list)
                if (e.removed && e.owner) releasing.push_back(e.owner);
            std::erase_if(*list, [](const Entry& e) { return e.removed; });
        }
    }
    for (const Entry& entry : pending) {
        auto at = std::upper_bound(entries.begin(), entries.end(), entry, [](const Entry& a, const Entry& b) {
            return runsBefore(a.priority, a.order, b.priority, b.order);
        });
        entries.insert(at, entry);
    }
    pending.clear();
    for (size_t i = 0; i < releasing.size(); ++i)
        releasing[i]->release();
    releasing.clear();
}

} // namespace engine
