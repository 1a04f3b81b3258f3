#pragma once
#include "engine/scene/Node.h"

namespace engine {

// The root of what the director runs: content size = the view's frame size, anchor (0, 0), so its
// origin is the screen's lower left.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;

    // Where the frame sits in an output of another shape while this scene runs (see Letterbox): centred
    // unless the scene's content makes another edge the one to keep.
    void setViewAlignment(Vec2 alignment) { viewAlignment = alignment; }
    Vec2 getViewAlignment() const { return viewAlignment; }

private:
    Vec2 viewAlignment{0.5f, 0.5f};
};

} // namespace engine
