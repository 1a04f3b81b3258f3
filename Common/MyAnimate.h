#pragma once
// A frame animation whose current frame can be read and set, and whose pass length can change while it
// runs (zombies walk faster with their speed level).
#include "engine/actions/Animate.h"

class MyAnimate : public engine::Animate {
public:
    static MyAnimate* create(engine::Animation* animation);

    int GetCurrentFrame() const;
    // `frame` must be a frame index of the animation; an `elapsed` of 0 keeps the elapsed time.
    void SetCurrentFrame(int frame, float elapsed);
    // Keeps the phase: the elapsed time scales with the pass.
    void SetAnimationDuration(float seconds);
};
