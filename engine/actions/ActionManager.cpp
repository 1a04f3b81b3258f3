#include "engine/actions/ActionManager.h"

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <utility>

namespace engine {

// While `update` runs, removed actions leave a null slot and a target whose list empties stays listed;
// `compact` tidies both afterwards, then releases what was removed.

ActionManager::TargetEntry* ActionManager::find(const Node* target) {
    return const_cast<TargetEntry*>(std::as_const(*this).find(target));
}

const ActionManager::TargetEntry* ActionManager::find(const Node* target) const {
    for (const TargetEntry& e : targets)
        if (e.target == target) return &e;
    return nullptr;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    action->retain();
    TargetEntry* entry = find(target);
    if (!entry) {
        target->retain();
        std::vector<Action*> actions;
        if (!spareLists.empty()) {
            actions = std::move(spareLists.back());
            spareLists.pop_back();
        }
        targets.push_back({target, std::move(actions), paused});
        entry = &targets.back();
    }
    entry->actions.push_back(action);
    action->startWithTarget(target);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    TargetEntry* entry = find(target);
    if (!entry) return;
    for (Action*& slot : entry->actions)
        detach(slot);
    if (!updating) compact();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    for (TargetEntry& e : targets) {
        auto it = std::find(e.actions.begin(), e.actions.end(), action);
        if (it == e.actions.end()) continue;
        detach(*it);
        if (!updating) compact();
        return;
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    TargetEntry* entry = find(target);
    if (!entry) return;
    for (Action*& slot : entry->actions) {
        if (slot && slot->getTag() == tag) {
            detach(slot);
            if (!updating) compact();
            return;
        }
    }
}

Action* ActionManager::getActionByTag(int tag, Node* target) const {
    const TargetEntry* entry = find(target);
    if (!entry) return nullptr;
    for (Action* a : entry->actions)
        if (a && a->getTag() == tag) return a;
    return nullptr;
}

unsigned ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    const TargetEntry* entry = find(target);
    if (!entry) return 0;
    return unsigned(std::count_if(entry->actions.begin(), entry->actions.end(), [](Action* a) { return a; }));
}

void ActionManager::pauseTarget(Node* target) {
    if (TargetEntry* e = find(target)) e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (TargetEntry* e = find(target)) e->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
    const TargetEntry* e = find(target);
    return e && e->paused;
}

void ActionManager::removeAllActions() {
    for (TargetEntry& e : targets)
        for (Action*& slot : e.actions)
            detach(slot);
    if (!updating) compact();
}

void ActionManager::detach(Action*& slot) {
    if (!slot) return;
    // An action stopped before its end still stops: an animation gives back the frame it replaced.
    if (slot->getTarget()) slot->stop();
    releasing.push_back(slot);
    slot = nullptr;
}

void ActionManager::update(float dt) {
    updating = true;
    // Index loops with fresh lookups: steps may add targets and actions (they wait for the next frame)
    // or remove them (their slots turn null).
    const size_t targetCount = targets.size();
    for (size_t i = 0; i < targetCount; ++i) {
        if (targets[i].paused) continue;
        const size_t actionCount = targets[i].actions.size();
        for (size_t j = 0; j < actionCount; ++j) {
            Action* action = targets[i].actions[j];
            if (!action) continue;
            action->step(dt);
            if (targets[i].actions[j] != action || !action->isDone()) continue;
            action->stop();
            if (targets[i].actions[j] == action) detach(targets[i].actions[j]);
        }
    }
    updating = false;
    compact();
}

void ActionManager::compact() {
    // Entries go first, references after: releasing may destroy nodes that call back in here.
    for (TargetEntry& e : targets)
        std::erase(e.actions, nullptr);
    for (TargetEntry& e : targets) {
        if (!e.actions.empty()) continue;
        releasing.push_back(e.target);
        spareLists.push_back(std::move(e.actions)); // leaves it empty: the entry goes below
    }
    std::erase_if(targets, [](const TargetEntry& e) { return e.actions.empty(); });
    releaseDetached();
}

void ActionManager::releaseDetached() {
    // Swapped out so that releases reaching back in here queue into a fresh list, which the loop
    // below picks up (a nested call leaves it to us).
    if (!releaseBatch.empty()) return;
    while (!releasing.empty()) {
        releaseBatch.swap(releasing);
        for (Ref* r : releaseBatch)
            r->release();
        releaseBatch.clear();
    }
}

} // namespace engine
