/*
 * Builds an empty root node, sized once, at init, from the director's current frame size.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Director.h"

namespace engine {

Scene* Scene::create() {
    return createAutoreleased<Scene>();
}

bool Scene::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0, 0));
    setContentSize(Director::instance().getFrameSize());
    return true;
}

} // namespace engine
