#pragma once
// Runs an animation on a sprite. Subclasses may read and set the elapsed time, the next frame to show
// and the split times (the fraction of one pass at which each frame starts).
#include "engine/actions/Action.h"

#include <vector>

namespace engine {

class Animation;
class SpriteFrame;

class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);
    bool init(Animation* animation);
    ~Animate() override;

    void startWithTarget(Node* target) override;
    void stop() override; // restores the original frame when the animation asks for it
    void update(float t) override;

    Animation* getAnimation() const { return animation; }
    int getNextFrame() const { return nextFrame; }
    void setNextFrame(int n) { nextFrame = n; }
    std::vector<float>& getSplitTimes() { return splitTimes; }

protected:
    void buildSplitTimes();

    Animation* animation = nullptr;
    std::vector<float> splitTimes;
    int nextFrame = 0;
    unsigned executedLoops = 0;
    SpriteFrame* originalFrame = nullptr; // retained while running
};

} // namespace engine
