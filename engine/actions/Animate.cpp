/*
 * Turns elapsed time into sprite frames. Setup fixes the duration over all loops and the fraction
 * of one pass at which each frame starts; the inherited step then drives update, which moves
 * nextFrame along those fractions and shows the latest frame due. Starting rewinds that position.
 */
#include "engine/actions/Animate.h"

#include "engine/actions/Animation.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {

Animate* Animate::create(Animation* animation) {
    return createAutoreleased<Animate>(animation);
}

bool Animate::init(Animation* anim) {
    if (!anim) return false;
    assignRetained(animation, anim);
    initWithDuration(anim->getDuration() * float(anim->getLoops()));
    buildSplitTimes();
    return true;
}

Animate::~Animate() {
    if (originalFrame) originalFrame->release();
    if (animation) animation->release();
}

void Animate::buildSplitTimes() {
    splitTimes.clear();
    const float total = animation->getTotalDelayUnits();
    float units = 0;
    for (const Animation::Frame& f : animation->getFrames()) {
        // Four one-unit frames start at 0, 0.25, 0.5 and 0.75. A zero total puts every start at 0
        // rather than dividing by zero.
        splitTimes.push_back(total > 0 ? units / total : 0);
        units += f.delayUnits;
    }
}

void Animate::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    SpriteFrame* shown = nullptr;
    if (animation->getRestoreOriginalFrame())
        if (auto* sprite = dynamic_cast<Sprite*>(t)) shown = sprite->getDisplayFrame();
    assignRetained(originalFrame, shown);
    nextFrame = 0;
    executedLoops = 0;
}

void Animate::stop() {
    // The base stop clears the target, so the frame has to go back before it runs.
    if (animation->getRestoreOriginalFrame() && originalFrame)
        if (auto* sprite = dynamic_cast<Sprite*>(target)) sprite->setDisplayFrame(originalFrame);
    assignRetained(originalFrame, static_cast<SpriteFrame*>(nullptr));
    ActionInterval::stop();
}

void Animate::update(float t) {
    // With 2 loops, t = 0.625 becomes 1.25: the second pass begins and 0.25 of it is done. At t =
    // 1 this is skipped, since fmod would give 0 and the last frames would not come due.
    if (t < 1.0f) {
        t *= float(animation->getLoops());
        const auto loop = unsigned(t);
        if (loop > executedLoops) {
            nextFrame = 0;
            ++executedLoops;
        }
        t = std::fmod(t, 1.0f);
    }
    // Every frame due by now, starting at the next one; several at once after a long frame.
    const auto& frames = animation->getFrames();
    // Split times can be edited from outside, so the shorter list bounds the index.
    const int count = int(std::min(frames.size(), splitTimes.size()));
    SpriteFrame* due = nullptr;
    while (nextFrame < count && splitTimes[size_t(nextFrame)] <= t) {
        due = frames[size_t(nextFrame)].spriteFrame;
        ++nextFrame;
    }
    if (!due) return;
    if (auto* sprite = dynamic_cast<Sprite*>(target)) sprite->setDisplayFrame(due);
}

} // namespace engine
