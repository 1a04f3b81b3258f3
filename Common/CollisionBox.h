#pragma once
// Debug outline of a game object's collision shape, drawn as a translucent red polygon on the play layer.
#include "engine/scene/Sprite.h"

class GameObject;

class CollisionBox : public engine::Sprite {
public:
    static CollisionBox* create();
    bool init() override;
    void update(float) override {}

    void Show(GameObject* object) { target = object; }
    void Hide() { target = nullptr; }
    GameObject* GetTarget() const { return target; }

    void draw(engine::DrawList& list) override;

private:
    GameObject* target = nullptr; // not owned
};
