#pragma once
// A picture button of the menus (the engine's sprite menu item). Labels on it come with the menus.
#include "engine/scene/Menu.h"

class MenuItem : public engine::MenuItemSprite {
public:
    static MenuItem* create(engine::Node* normal, engine::Node* selected, engine::Node* disabled,
                            engine::MenuCallback callback);
};
