#pragma once
// Actions change a node over time. The action manager steps them once per frame, before all updates.
#include "engine/core/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    virtual void startWithTarget(Node* target);
    virtual void stop(); // the target is forgotten; subclasses restore what they must first
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;

    Node* getTarget() const { return target; }
    Node* getOriginalTarget() const { return originalTarget; }
    int getTag() const { return tag; }
    void setTag(int t) { tag = t; }

protected:
    Node* target = nullptr;
    Node* originalTarget = nullptr;
    int tag = kInvalidTag;
};

// An action with a duration. `step` advances the elapsed time and calls `update` with the fraction
// elapsed / duration in [0, 1]. The first step after start counts as time 0.
class ActionInterval : public Action {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return elapsed >= duration; }
    virtual void update(float t) = 0;

    float getDuration() const { return duration; }
    void setDuration(float d) { duration = d; }
    float getElapsed() const { return elapsed; }
    // A value set right after start holds: the first step no longer resets it.
    void setElapsed(float e) {
        elapsed = e;
        firstTick = false;
    }

protected:
    bool initWithDuration(float d);
    float duration = 0;
    float elapsed = 0;
    bool firstTick = true;
};

// Repeats an interval action forever, carrying the overshoot of each pass into the next.
class RepeatForever : public Action {
public:
    static RepeatForever* create(ActionInterval* inner);
    bool init(ActionInterval* inner);
    ~RepeatForever() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    ActionInterval* getInnerAction() const { return inner; }

private:
    ActionInterval* inner = nullptr;
};

} // namespace engine
