/*
 * Builds a frame sequence that holds one reference to each added frame until it is destroyed, and
 * keeps a running total of delay units from which the length of a pass is computed.
 */
#include "engine/actions/Animation.h"

#include "engine/resources/SpriteFrame.h"

namespace engine {

Animation* Animation::create() {
    return createAutoreleased<Animation>();
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& spriteFrames, float delay,
                                             unsigned loopCount) {
    Animation* animation = create();
    for (SpriteFrame* frame : spriteFrames)
        animation->addSpriteFrame(frame, 1);
    animation->setDelayPerUnit(delay);
    animation->setLoops(loopCount);
    return animation;
}

Animation::~Animation() {
    for (Frame& f : frames)
        if (f.spriteFrame) f.spriteFrame->release();
}

void Animation::addSpriteFrame(SpriteFrame* frame, float delayUnits) {
    if (!frame) return; // a missing frame is already counted by the cache that did not find it
    frame->retain();
    frames.push_back({frame, delayUnits});
    // Kept in step with the list: four one-unit frames at 0.05 per unit make a pass of 0.2.
    totalDelayUnits += delayUnits;
}

} // namespace engine
