#include "Common/TextButton.h"

#include "Common/GameManagerBase.h"
#include "Common/Geometry.h"
#include "engine/core/Director.h"
#include "engine/scene/LabelBMFont.h"

#include <cstdlib>

namespace {
// The buttons' wobble is only for the eye: it draws from a stream of its own, so that buttons shown or hidden
// never shift the game's (lrand48), which a recorded game must meet again.
unsigned short wobbleStream[3] = {0x1234, 0x5678, 0x9abc};

long WobbleDraw() {
    return nrand48(wobbleStream);
}

float WobbleRange(float a, float b) {
    return (b - a) * (float(WobbleDraw()) * 4.656613e-10f) + a;
}

// 49 of 100 draws keep the sign, 51 flip it.
float WithRandomSign(float v) {
    return WobbleDraw() % 100 > 48 ? -v : v;
}
} // namespace

TextButton* TextButton::create() {
    return engine::createAutoreleased<TextButton>();
}

bool TextButton::init() {
    label = engine::LabelBMFont::create("TEXT BUTTON", "font.fnt");
    if (!label) return false;
    label->retain();
    return true;
}

TextButton::~TextButton() {
    if (label) label->release();
}

void TextButton::Setup(engine::Node* parent, int z, int priority, float x, float y, float width,
                       float height) {
    position = engine::Vec2(x, y);
    size = engine::Size(width, height);
    label->setPosition(position);
    label->setWidth(width);
    parent->addChild(label, z);
    if (priority != kNoUpdate)
        engine::Director::instance().getScheduler().scheduleUpdate(this, this, priority, false);
    jitterTimer = jitterMinInterval = jitterMaxInterval = 0;
    wobbleTimer = wobbleMinInterval = wobbleMaxInterval = 0;
    baseRotation = 0;
    jitterMaxOffsetX = jitterMaxOffsetY = wobbleMaxAngle = 1.0f;
}

void TextButton::SetupRandomPosition(float minInterval, float maxInterval, float maxOffsetX,
                                     float maxOffsetY) {
    jitterMinInterval = minInterval;
    jitterMaxInterval = maxInterval;
    jitterMaxOffsetX = maxOffsetX;
    jitterMaxOffsetY = maxOffsetY;
    jitterTimer = WobbleRange(minInterval, maxInterval);
}

void TextButton::SetupRandomRotation(float minInterval, float maxInterval, float base, float maxAngle) {
    wobbleMinInterval = minInterval;
    wobbleMaxInterval = maxInterval;
    baseRotation = base;
    wobbleMaxAngle = maxAngle;
    wobbleTimer = WobbleRange(minInterval, maxInterval);
}

void TextButton::SetText(const char* text) {
    label->setString(text);
}

void TextButton::SetColor(const engine::Color3B& color) {
    label->setColor(color);
}

void TextButton::SetOpacity(uint8_t opacity) {
    label->setOpacity(opacity);
}

void TextButton::SetScale(float scale) {
    label->setScale(scale);
}

void TextButton::SetPosition(const engine::Vec2& centre) {
    position = centre;
    label->setPosition(centre);
}

void TextButton::SetVisible(bool visible) {
    label->setVisible(visible);
}

bool TextButton::IsPointInside(const engine::Vec2& p) {
    const float k = GameManagerBase::Instance()->GetSizeScaleFactor();
    const float w = size.width * label->getScaleX() * k;
    const float h = size.height * label->getScaleY() * k;
    const float left = position.x * k - w / 2;
    const float bottom = position.y * k - h / 2;
    return left <= p.x && p.x <= left + w && bottom <= p.y && p.y <= bottom + h;
}

namespace {
engine::Rect Centred(engine::Vec2 centre, float width, float height) {
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}
} // namespace

engine::Rect TextButton::GetArea() const {
    return Centred(position, size.width * label->getScaleX(), size.height * label->getScaleY());
}

engine::Rect TextButton::GetTextBox() const {
    const engine::Size text = label->getContentSize();
    return Centred(position, text.width * label->getScaleX(), text.height * label->getScaleY());
}

// The scheduler may hold the last reference, so the label goes first.
void TextButton::Cleanup() {
    if (label->getParent()) label->removeFromParentAndCleanup(true);
    engine::Director::instance().getScheduler().unscheduleUpdate(this);
}

void TextButton::update(float dt) {
    if (jitterMinInterval > 0 && jitterMaxInterval > 0) {
        jitterTimer -= dt;
        if (jitterTimer <= 0) {
            const float dx = WithRandomSign(WobbleRange(0.0f, jitterMaxOffsetX));
            const float dy = WithRandomSign(WobbleRange(0.0f, jitterMaxOffsetY));
            jitterTimer = WobbleRange(jitterMinInterval, jitterMaxInterval);
            label->setPosition(position + engine::Vec2(dx, dy));
        }
    }
    if (wobbleMinInterval > 0 && wobbleMaxInterval > 0) {
        wobbleTimer -= dt;
        if (wobbleTimer <= 0) {
            const float a = WithRandomSign(WobbleRange(0.0f, wobbleMaxAngle));
            wobbleTimer = WobbleRange(wobbleMinInterval, wobbleMaxInterval);
            label->setRotation(baseRotation + a);
        }
    }
}
