#pragma once
// A short line of text that shows up at a point, may drift, fades and frees itself back to the game
// manager's pool. The label is created once and only re-texted and re-parented on reuse.
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/Scheduler.h"

namespace engine {
class LabelBMFont;
class Node;
} // namespace engine

class TextMessage : public engine::Ref, public engine::Updatable {
public:
    static TextMessage* create();
    virtual bool init();
    ~TextMessage() override;

    void Setup(const char* text, engine::Vec2 position, float lifeTime, engine::Node* parent, int z);
    void SetMoveParams(float speed, engine::Vec2 direction);
    void SetFadeOutStartTime(float t);
    void SetOpacity(float o);
    void SetScale(float s);
    void SetColor(float r, float g, float b);
    void SetColor(const engine::Color3B& color);
    void Cleanup();

    void update(float dt) override;

    engine::LabelBMFont* GetLabel() const { return label; }

private:
    engine::LabelBMFont* label = nullptr; // retained
    float fadeOutStartTime = 0;
    float lifeTime = 0;
    float elapsedTime = 0;
    engine::Vec2 moveDirection;
    float moveSpeed = 0;
    float opacity = 1;
};
