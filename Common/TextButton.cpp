/*
 * Shows text through a retained label and, on scheduler updates, runs two separate countdowns that
 * shift or turn that label at random. The button keeps its own centre and box size in design
 * units, so a momentary offset of the label never reaches hit testing. Setup attaches the label
 * and switches both effects off, so SetupRandomPosition and SetupRandomRotation have to come after
 * it; Cleanup detaches the label and ends the updates. A list shared by all live buttons lets
 * their timers be read and put back in creation order.
 */
#include "Common/TextButton.h"

#include "Common/GameManagerBase.h"
#include "Common/Geometry.h"
#include "engine/core/Director.h"
#include "engine/scene/LabelBMFont.h"

#include <cstdlib>

namespace {
// 49 of 100 draws keep the sign, 51 flip it.
float WithRandomSign(float v) {
    return lrand48() % 100 > 48 ? -v : v;
}
} // namespace

namespace {
// A function-local static is built on first use, so the list is ready however early a button is
// made.
std::vector<TextButton*>& LiveButtons() {
    static std::vector<TextButton*> buttons;
    return buttons;
}
} // namespace

std::vector<float> TextButton::GetAllTimers() {
    std::vector<float> timers;
    for (const TextButton* b : LiveButtons())
        timers.insert(timers.end(), {b->jitterTimer, b->wobbleTimer});
    return timers;
}

// Values come in pairs, jitter then wobble, as GetAllTimers writes them. With three buttons and
// five values, the first two buttons are set and the third keeps its timers, because its pair
// would need index 5.
void TextButton::SetAllTimers(const std::vector<float>& timers) {
    for (std::size_t i = 0; i < LiveButtons().size() && 2 * i + 1 < timers.size(); ++i) {
        LiveButtons()[i]->jitterTimer = timers[2 * i];
        LiveButtons()[i]->wobbleTimer = timers[2 * i + 1];
    }
}

TextButton* TextButton::create() {
    return engine::createAutoreleased<TextButton>();
}

bool TextButton::init() {
    label = engine::LabelBMFont::create("TEXT BUTTON", "font.fnt");
    if (!label) return false;
    // This reference keeps the label alive while it has no parent, such as before Setup or after
    // Cleanup.
    label->retain();
    // Only a button that has its label is listed; the destructor's erase does nothing for one that
    // failed here.
    LiveButtons().push_back(this);
    return true;
}

TextButton::~TextButton() {
    std::erase(LiveButtons(), this);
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
    // The first move also waits a random time. Update needs both interval bounds above zero, so a
    // minimum of 0 leaves jitter off.
    jitterTimer = RangeRandom(minInterval, maxInterval);
}

void TextButton::SetupRandomRotation(float minInterval, float maxInterval, float base, float maxAngle) {
    wobbleMinInterval = minInterval;
    wobbleMaxInterval = maxInterval;
    baseRotation = base;
    wobbleMaxAngle = maxAngle;
    wobbleTimer = RangeRandom(minInterval, maxInterval);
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

// Touches come in pixels, so the design-unit box is multiplied by k. With centre x 100, width 40,
// label scale 1 and k 2, w is 80 and the box runs from 160 to 240.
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

// Uses the label's own content size instead of the width and height given to Setup, so it changes
// with the text.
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
            // The draws go x, y, then the next interval. Swapping them would hand the same random
            // numbers to other uses and change how a recorded game plays back.
            const float dx = WithRandomSign(RangeRandom(0.0f, jitterMaxOffsetX));
            const float dy = WithRandomSign(RangeRandom(0.0f, jitterMaxOffsetY));
            jitterTimer = RangeRandom(jitterMinInterval, jitterMaxInterval);
            // The offset is added to the stored centre, not to where the label stands now, so
            // repeated jitter cannot drift away.
            label->setPosition(position + engine::Vec2(dx, dy));
        }
    }
    if (wobbleMinInterval > 0 && wobbleMaxInterval > 0) {
        wobbleTimer -= dt;
        if (wobbleTimer <= 0) {
            const float a = WithRandomSign(RangeRandom(0.0f, wobbleMaxAngle));
            wobbleTimer = RangeRandom(wobbleMinInterval, wobbleMaxInterval);
            // The angle is likewise taken from the base: base 10 with a draw of 3 gives 7 or 13.
            label->setRotation(baseRotation + a);
        }
    }
}
