#pragma once
// Steps every running action once per frame. A target keeps its actions while paused; removing actions
// (or adding new ones) from inside a step is safe.
#include <vector>

namespace engine {

class Action;
class Node;
class Ref;

class ActionManager {
public:
    void addAction(Action* action, Node* target, bool paused); // retains action and target
    void removeAllActionsFromTarget(Node* target);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    Action* getActionByTag(int tag, Node* target) const;
    unsigned numberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;
    void removeAllActions();

    void update(float dt);

private:
    struct TargetEntry {
        Node* target;
        std::vector<Action*> actions;
        bool paused;
    };
    TargetEntry* find(const Node* target);
    const TargetEntry* find(const Node* target) const;
    void compact();
    void detach(Action*& slot);
    void releaseDetached();

    std::vector<TargetEntry> targets;
    // Action lists of targets that ran out of actions, kept for the next target: starting an action on
    // an idle node then allocates nothing.
    std::vector<std::vector<Action*>> spareLists;
    std::vector<Ref*> releasing;    // removed actions and targets, released once the lists are tidy
    std::vector<Ref*> releaseBatch; // the batch being released
    bool updating = false;
};

} // namespace engine
