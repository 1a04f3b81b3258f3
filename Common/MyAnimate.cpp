/*
 * Reads, sets and re-times the playing frame through the inherited nextFrame, which
 * SetCurrentFrame leaves one ahead of the frame on show.
 */
#include "Common/MyAnimate.h"

#include "engine/actions/Animation.h"
#include "engine/scene/Sprite.h"

MyAnimate* MyAnimate::create(engine::Animation* animation) {
    return engine::createAutoreleased<MyAnimate>(animation);
}

int MyAnimate::GetCurrentFrame() const {
    return nextFrame == 0 ? 0 : nextFrame - 1;
}

void MyAnimate::SetCurrentFrame(int frame, float elapsedTime) {
    if (elapsedTime != 0) setElapsed(elapsedTime);
    nextFrame = frame + 1;
    if (auto* sprite = dynamic_cast<engine::Sprite*>(target))
        sprite->setDisplayFrame(animation->getFrames()[size_t(frame)].spriteFrame);
}

void MyAnimate::SetAnimationDuration(float seconds) {
    const auto& frames = animation->getFrames();
    if (frames.empty()) return;
    const float loops = float(animation->getLoops());
    const float oldDuration = duration;
    // With one loop, going from a 2 s pass to 1 s turns 0.5 s elapsed into 0.25 s, still a quarter
    // of the way; an old duration of zero skips the division.
    if (oldDuration > 0) elapsed *= seconds * loops / oldDuration;
    animation->setDelayPerUnit(seconds / float(frames.size()));
    duration = animation->getDuration() * loops;

    buildSplitTimes();
}
