#pragma once
// The bracket round the menu entry the keys or a gamepad have chosen: four yellow corners with the dark
// outline, breathing a few units in and out so the choice reads on a busy picture. A child of the menu's
// layer, in its design units; it draws nothing while hidden.
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

class FocusHighlight : public engine::Node {
public:
    static constexpr float kMargin = 22;   // from the box to the corners' outer edge, at rest
    static constexpr float kBreath = 6;    // how much further out the corners breathe
    static constexpr float kPeriod = 0.9f; // seconds of one breath

    static FocusHighlight* create();
    bool init() override;
    // Breathes only on stage; off it the scheduler lets go of it.
    void onEnter() override;
    void onExit() override;

    // Brackets `box`, turned by `rotation` degrees about its centre like a tilted button, or hides when
    // `show` is false. A box reaching out of the bounds is trimmed so that the corners stay inside.
    void Mark(const engine::Rect& box, bool show, float rotation = 0);
    void SetBounds(const engine::Rect& area) { bounds = area; }
    const engine::Rect& GetBox() const { return box; }
    // The four corners, upper left first, clockwise.
    engine::Sprite* GetCorner(int i) const { return corners[i]; }

    void update(float dt) override;

private:
    void Place();

    engine::Sprite* corners[4] = {};
    engine::Rect box;
    engine::Rect bounds; // none when empty
    float time = 0;
};
