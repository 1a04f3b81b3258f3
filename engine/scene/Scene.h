#pragma once
#include "engine/scene/Node.h"

namespace engine {

// The root of what the director runs: content size = the view's frame size, anchor (0, 0), so its
// origin is the screen's lower left.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
};

} // namespace engine
