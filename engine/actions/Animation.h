#pragma once
// A sequence of sprite frames, each shown for its delay units × the delay per unit.
#include "engine/core/Ref.h"

#include <vector>

namespace engine {

class SpriteFrame;

class Animation : public Ref {
public:
    struct Frame {
        SpriteFrame* spriteFrame; // retained by the animation
        float delayUnits;
    };

    static Animation* create();
    // Every frame one unit long.
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops = 1);
    bool init() { return true; }
    ~Animation() override;

    void addSpriteFrame(SpriteFrame* frame, float delayUnits = 1);
    const std::vector<Frame>& getFrames() const { return frames; }
    float getTotalDelayUnits() const { return totalDelayUnits; }
    float getDelayPerUnit() const { return delayPerUnit; }
    void setDelayPerUnit(float d) { delayPerUnit = d; }
    float getDuration() const { return totalDelayUnits * delayPerUnit; } // one pass
    unsigned getLoops() const { return loops; }
    void setLoops(unsigned l) { loops = l; }
    // Whether the sprite gets back the frame it showed before the animation when the animation stops.
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame; }
    void setRestoreOriginalFrame(bool r) { restoreOriginalFrame = r; }

private:
    std::vector<Frame> frames;
    float totalDelayUnits = 0;
    float delayPerUnit = 0;
    unsigned loops = 1;
    bool restoreOriginalFrame = false;
};

} // namespace engine
