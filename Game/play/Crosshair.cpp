/*
 * Keeps the aiming point in screen pixels and draws the sprite there. The mouse sets the point
 * outright, while stick and d-pad input is only stored until Move turns it into a step; both end
 * in Place, which converts pixels to the parent's units. Build must run before Show and Update,
 * which use the sprite unchecked.
 */
#include "Game/play/Crosshair.h"

#include "Game/app/GameManager.h"
#include "Game/objects/ObjectSupport.h"
#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"

#include <algorithm>

namespace {

float SizeScale() {
    return GameManager::Instance()->GetSizeScaleFactor();
}

} // namespace

void Crosshair::Build(engine::Node* parent, int z) {
    sprite = CreateFrameSprite("hud_crosshair.psd");
    sprite->setVisible(false);
    parent->addChild(sprite, z);
    const engine::Size frame = engine::Director::instance().getFrameSize();
    position = engine::Vec2(frame.width / 2, frame.height / 2);
    Place();
}

void Crosshair::PointAt(engine::Vec2 screen) {
    position = screen;
    Place();
}

void Crosshair::SetPad(EGamepadInputIdentifier button, bool down) {
    switch (button) {
    case GAMEPAD_DPAD_LEFT:
        padLeft = down;
        break;
    case GAMEPAD_DPAD_RIGHT:
        padRight = down;
        break;
    case GAMEPAD_DPAD_UP:
        padUp = down;
        break;
    case GAMEPAD_DPAD_DOWN:
        padDown = down;
        break;
    default:
        break;
    }
}

void Crosshair::Release() {
    stick = engine::Vec2();
    padLeft = padRight = padUp = padDown = false;
}

// The stick's lean is squared, so a small push aims finely and a full one sweeps the field.
bool Crosshair::Move(float dt) {
    // Half a lean gives 0.5 * 0.5 * 1100 = 275 units a second.
    const float lean = std::min(1.0f, stick.length());
    engine::Vec2 v = stick * (lean * kStickSpeed);
    // Opposite buttons cancel out, and the d-pad's speed adds to the stick's.
    v += engine::Vec2(float(padRight) - float(padLeft), float(padUp) - float(padDown)) * kPadSpeed;
    if (v.x == 0 && v.y == 0) return false;
    const engine::Size frame = engine::Director::instance().getFrameSize();
    const engine::Vec2 before = position;
    // Speeds are in design units but the position is in pixels, hence the scale.
    position += v * (dt * SizeScale());
    position.x = std::clamp(position.x, 0.0f, frame.width);
    position.y = std::clamp(position.y, 0.0f, frame.height);
    Place();
    // Compared after clamping, so pushing against a screen edge does not count as a move.
    return !(position == before);
}

void Crosshair::Show(bool show, bool reachable) {
    sprite->setVisible(show);
    sprite->setOpacity(reachable ? 255 : kOutOfReachOpacity);
}

bool Crosshair::IsShown() const {
    return sprite && sprite->isVisible();
}

void Crosshair::Update(float dt) {
    kick = std::max(0.0f, kick - dt);
    // The swelling shrinks linearly: a kick of 0.15 gives scale 1.35, 0.075 gives 1.175 and 0
    // gives 1.
    sprite->setScale(1 + (kKickScale - 1) * kick / kKickTime);
}

void Crosshair::Place() {
    if (sprite) sprite->setPosition(position * (1 / SizeScale()));
}
