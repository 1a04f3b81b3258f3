// The player's aim: the legs frame it follows, the body's bob, and the transforms that turn the body and
// hands about their pivots.
#include "Common/Geometry.h"
#include "Game/objects/MySprite.h"
#include "Game/objects/ObjectSupport.h"
#include "Game/objects/Player.h"
#include "engine/scene/Sprite.h"

#include <cmath>

using engine::AffineTransform;
using engine::Vec2;

namespace {

// By legs frame: the gun dips with the knees, the body sinks with the hips.
constexpr float kShotgunWobble[Player::kIdleFrames] = {0, -1, -2, -3, -4, -3, -2, -1};
constexpr float kBodyBob[Player::kIdleFrames] = {0, -1, -2, -3, -4, -3, -2, -1};

// Counter-clockwise by `degrees` (y up), unlike the engine's node rotation.
AffineTransform TurnLeft(float degrees) {
    const float r = DegreesToRadians(degrees);
    const float c = std::cos(r), s = std::sin(r);
    return {c, s, -s, c, 0, 0};
}

AffineTransform Move(Vec2 v) {
    return AffineTransform::translation(v.x, v.y);
}

void ShowFrame(engine::Sprite* sprite, engine::SpriteFrame* frame) {
    if (frame) sprite->setDisplayFrame(frame);
}

} // namespace

void Player::SetDirectionAngle(float angle) {
    if (angle > kHighestAim) angle = kHighestAim;
    if (angle < kLowestAim) angle = kLowestAim;
    bodyAngle = handsAngle = angle / 2;
}

float Player::GetShotgunRelativeAngle() {
    return legsFrame >= 0 && legsFrame < kIdleFrames ? kShotgunWobble[legsFrame] : 0;
}

float Player::GetShotgunAngle() {
    return GetShotgunRelativeAngle() + bodyAngle + handsAngle;
}

int Player::GetLegsFrameDisplayed(bool force) {
    if (!force && legsFrame >= 0) return legsFrame;
    for (int i = 0; i < kIdleFrames; ++i) {
        if (i == legsFrame) continue;
        if (baseSprite->isFrameDisplayed(idleFrames[IDLE_LEGS][i])) {
            legsFrame = i;
            break;
        }
    }
    return legsFrame;
}

void Player::SetupBodyRelativePosition() {
    const float bob = legsFrame >= 0 && legsFrame < kIdleFrames ? kBodyBob[legsFrame] : 0;
    bodyOffset = {0, bob * Wu()};
}

// T(position) T(bodyOffset) T(bodyPivot) R(bodyAngle) T(-bodyPivot) [T(handsPivot) R(handsAngle)
// T(-handsPivot)] T(-size / 2) S(wu), applied right to left to the sprite's content coordinates.
void Player::UpdatePartTransform(MySprite* sprite, bool isHand) {
    const float wu = Wu();
    const engine::Size size = sprite->getContentSize();
    AffineTransform t =
        AffineTransform::scale(wu, wu).then(Move({-size.width / 2 * wu, -size.height / 2 * wu}));
    if (isHand) t = t.then(Move(-handsPivot)).then(TurnLeft(handsAngle)).then(Move(handsPivot));
    t = t.then(Move(-bodyPivot)).then(TurnLeft(bodyAngle)).then(Move(bodyPivot));
    t = t.then(Move(bodyOffset)).then(Move(position));
    sprite->SetNodeToParentTransform(t);
}

void Player::UpdateBodyTransform() {
    UpdatePartTransform(bodySprite, false);
}

void Player::UpdateLeftHandTransform() {
    UpdatePartTransform(leftHandSprite, true);
}

void Player::UpdateRightHandTransform() {
    UpdatePartTransform(rightHandSprite, true);
}

void Player::UpdateIdleFrames() {
    const int frame = GetLegsFrameDisplayed(false);
    if (frame == lastIdleLegsFrame) return;
    lastIdleLegsFrame = frame;
    if (frame < 0) return; // no legs frame known yet
    ShowFrame(bodySprite, idleFrames[IDLE_BODY][frame]);
    ShowFrame(leftHandSprite, idleFrames[IDLE_LEFT_HAND][frame]);
    if (state == PLAYER_STATE_IDLE) ShowFrame(rightHandSprite, idleFrames[IDLE_RIGHT_HAND][frame]);
}
