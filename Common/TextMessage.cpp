/*
 * Runs one message from Setup to its return to the pool. Setup restarts the clock, resets opacity,
 * scale and movement, and schedules update, so drift and fade must be set after it. From then on
 * update ages the message, fades and moves the label, and calls FreeTextMessage once lifeTime is
 * reached.
 */
#include "Common/TextMessage.h"

#include "Common/GameManagerBase.h"
#include "engine/core/Director.h"
#include "engine/scene/LabelBMFont.h"

#include <algorithm>

namespace {
uint8_t ToByte(float unit) {
    // Clamped before the cast so that it cannot wrap; the fraction is cut, so 0.5 gives 127.
    return uint8_t(unsigned(std::clamp(unit, 0.0f, 1.0f) * 255));
}
} // namespace

TextMessage* TextMessage::create() {
    return engine::createAutoreleased<TextMessage>();
}

bool TextMessage::init() {
    label = engine::LabelBMFont::create("text message", "font.fnt", 0, engine::TextAlignment::Center);
    if (!label) return false;
    label->retain();
    return true;
}

TextMessage::~TextMessage() {
    if (label) label->release();
}

void TextMessage::Setup(const char* text, engine::Vec2 position, float time, engine::Node* parent, int z) {
    elapsedTime = 0;
    // A fade that starts at the very end means no fade, since update frees the message at that
    // moment.
    lifeTime = fadeOutStartTime = time;
    label->setString(text);
    label->setPosition(position);
    SetOpacity(1);
    SetScale(1);
    SetMoveParams(0, engine::Vec2(0, 0));
    // The colour stays as the last user left it.
    parent->addChild(label, z);
    engine::Director::instance().getScheduler().scheduleUpdate(this, this, 0, false);
}

void TextMessage::SetMoveParams(float speed, engine::Vec2 direction) {
    moveSpeed = speed;
    moveDirection = direction;
}

void TextMessage::SetFadeOutStartTime(float t) {
    fadeOutStartTime = std::clamp(t, 0.0f, lifeTime);
}

void TextMessage::SetOpacity(float o) {
    opacity = std::clamp(o, 0.0f, 1.0f);
    label->setOpacity(uint8_t(unsigned(opacity * 255)));
}

void TextMessage::SetScale(float s) {
    label->setScale(s);
}

void TextMessage::SetColor(float r, float g, float b) {
    label->setColor(engine::Color3B{ToByte(r), ToByte(g), ToByte(b)});
}

void TextMessage::SetColor(const engine::Color3B& color) {
    label->setColor(color);
}

void TextMessage::Cleanup() {
    engine::Director::instance().getScheduler().unscheduleUpdate(this);
    if (label->getParent()) label->removeFromParentAndCleanup(true);
}

void TextMessage::update(float dt) {
    elapsedTime += dt;
    if (elapsedTime >= lifeTime) {
        GameManagerBase::Instance()->FreeTextMessage(this);
        // Must stop here: the message has been given back, and going on would divide by zero when
        // no fade was set.
        return;
    }
    if (elapsedTime >= fadeOutStartTime) {
        const float fadeTime = lifeTime - fadeOutStartTime;
        // With lifeTime 3, fade start 2 and opacity 1, an age of 2.5 gives (1 - 0.5) * 1 / 1 =
        // 0.5; the opacity field itself is left alone, so the fade stays linear.
        const float a = (fadeTime - (elapsedTime - fadeOutStartTime)) * opacity / fadeTime;
        label->setOpacity(ToByte(a));
    }
    if (moveSpeed > 0) label->setPosition(label->getPosition() + moveDirection * (moveSpeed * dt));
}
