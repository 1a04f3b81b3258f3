/*
 * Frames a box with four corner sprites that move out and back in a cosine wave. Mark() trims the
 * box to the bounds, moves the node to its centre and places the corners round it; update() then
 * advances the clock and places them again while the node is visible. SetBounds() does not trim a
 * box already marked, so it belongs before Mark().
 */
#include "Common/FocusHighlight.h"

#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kTwoPi = 6.2831853f;

// Keeps room for the corners at their widest, 22 + 6 = 28 units: with bounds from 0 to 960, a box
// from 10 to 950 becomes 28 to 932. A box lying wholly outside collapses to zero width or height,
// never a negative one.
engine::Rect Trimmed(const engine::Rect& box, const engine::Rect& bounds) {
    if (bounds.size.width <= 0 || bounds.size.height <= 0) return box;
    const float reach = FocusHighlight::kMargin + FocusHighlight::kBreath;
    const float left = std::max(box.getMinX(), bounds.getMinX() + reach);
    const float right = std::max(left, std::min(box.getMaxX(), bounds.getMaxX() - reach));
    const float bottom = std::max(box.getMinY(), bounds.getMinY() + reach);
    const float top = std::max(bottom, std::min(box.getMaxY(), bounds.getMaxY() - reach));
    return {left, bottom, right - left, top - bottom};
}

} // namespace

FocusHighlight* FocusHighlight::create() {
    return engine::createAutoreleased<FocusHighlight>();
}

// The frame is the upper-left corner; the others are its mirror images, anchored at their outer corner.
bool FocusHighlight::init() {
    if (!engine::Node::init()) return false;
    const bool flipX[4] = {false, true, true, false};
    const bool flipY[4] = {false, false, true, true};
    for (int i = 0; i < 4; ++i) {
        corners[i] = engine::Sprite::createWithSpriteFrameName("ui_focus_corner.psd");
        if (!corners[i]) corners[i] = engine::Sprite::create(); // a missing frame draws nothing
        corners[i]->setFlipX(flipX[i]);
        corners[i]->setFlipY(flipY[i]);
        corners[i]->setAnchorPoint(engine::Vec2(flipX[i] ? 1.0f : 0.0f, flipY[i] ? 0.0f : 1.0f));
        addChild(corners[i]);
    }
    setVisible(false);
    return true;
}

void FocusHighlight::onEnter() {
    engine::Node::onEnter();
    scheduleUpdate();
}

void FocusHighlight::onExit() {
    unscheduleUpdate();
    engine::Node::onExit();
}

void FocusHighlight::Mark(const engine::Rect& b, bool show, float rotation) {
    // Moving from one entry to another while shown keeps the clock, so the breathing goes on
    // without a jump.
    if (show && !isVisible()) time = 0; // every new showing starts at rest
    box = Trimmed(b, bounds);
    setVisible(show);
    setPosition(box.getMidX(), box.getMidY());
    setRotation(rotation);
    Place();
}

void FocusHighlight::update(float dt) {
    if (!isVisible()) return;
    // The cosine has the same value at 0 and at kPeriod, so wrapping is not visible.
    time = std::fmod(time + dt, kPeriod);
    Place();
}

void FocusHighlight::Place() {
    // The margin is 22 at time 0, 25 at 0.225 s and 28 at 0.45 s, then shrinks back to 22.
    const float m = kMargin + kBreath * 0.5f * (1 - std::cos(kTwoPi * time / kPeriod));
    // Round the node's position, the box's centre.
    const float right = box.size.width / 2 + m, top = box.size.height / 2 + m;
    const float left = -right, bottom = -top;
    corners[0]->setPosition(left, top);
    corners[1]->setPosition(right, top);
    corners[2]->setPosition(right, bottom);
    corners[3]->setPosition(left, bottom);
}
