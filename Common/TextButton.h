#pragma once
// A tappable line of bitmap-font text with a fixed hit box. It can jitter its position and wobble its
// rotation a little at random intervals, which gives the menu text its nervous, hand-drawn look. Not a node:
// its label goes into the parent given to Setup.
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/Scheduler.h"

#include <climits>
#include <vector>

namespace engine {
class LabelBMFont;
class Node;
} // namespace engine

class TextButton : public engine::Ref, public engine::Updatable {
public:
    // The priority that means "no per-frame update", as for game objects.
    static constexpr int kNoUpdate = INT_MIN + 1;

    static TextButton* create();
    virtual bool init();
    ~TextButton() override;

    // Centre (x, y) and hit box in design units. Resets jitter and wobble to off with 1-unit / 1-degree
    // amplitudes.
    void Setup(engine::Node* parent, int z, int priority, float x, float y, float width, float height);
    void SetupRandomPosition(float minInterval, float maxInterval, float maxOffsetX, float maxOffsetY);
    void SetupRandomRotation(float minInterval, float maxInterval, float baseRotation, float maxAngle);

    void SetText(const char* text);
    void SetColor(const engine::Color3B& color);
    void SetOpacity(uint8_t opacity);
    void SetScale(float scale);
    void SetVisible(bool visible);
    // Moves the centre (and the hit box); jitter goes on around the new centre.
    void SetPosition(const engine::Vec2& centre);

    // `point` in screen pixels, as a touch delivers it. The box is the one given to Setup, scaled with the
    // label; it ignores jitter and wobble. Edges count as inside.
    bool IsPointInside(const engine::Vec2& point);
    // In design units: the hit box (as IsPointInside measures it), and the box of the text as drawn,
    // without jitter and wobble.
    engine::Rect GetArea() const;
    engine::Rect GetTextBox() const;
    // Takes the label off its parent and stops the per-frame update.
    void Cleanup();

    void update(float dt) override;

    // The timers of every live button, in the order they were made: they decide when each one next draws
    // from the game's random numbers, so a recorded game is met again only with them as they were.
    static std::vector<float> GetAllTimers();
    static void SetAllTimers(const std::vector<float>& timers); // as many as both have

    engine::LabelBMFont* GetLabel() const { return label; }

    engine::LabelBMFont* label = nullptr; // retained
    engine::Vec2 position;
    engine::Size size;
    float jitterTimer = 0, jitterMinInterval = 0, jitterMaxInterval = 0;
    float jitterMaxOffsetX = 1, jitterMaxOffsetY = 1;
    float wobbleTimer = 0, wobbleMinInterval = 0, wobbleMaxInterval = 0;
    float baseRotation = 0, wobbleMaxAngle = 1;
};
