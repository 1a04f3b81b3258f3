#pragma once
// A picture button of the menus (the engine's sprite menu item) that can carry a bitmap-font label centred
// on it. It sits on whole units so its pictures stay pixel-aligned.
#include "engine/scene/Menu.h"

namespace engine {
class LabelBMFont;
}

class MenuItem : public engine::MenuItemSprite {
public:
    static MenuItem* create(engine::Node* normal, engine::Node* selected, engine::Node* disabled,
                            engine::MenuCallback callback);
    static MenuItem* create(engine::Node* normal, engine::Node* selected, engine::MenuCallback callback);
    static MenuItem* create(engine::Node* normal, engine::Node* selected, engine::Node* disabled);

    using engine::MenuItemSprite::setPosition;
    // Both coordinates are cut toward zero.
    void setPosition(const engine::Vec2& position) override;

    // Replaces any label with a new one at the item's centre (z-order 1).
    engine::LabelBMFont* CreateLabelBMFont(const char* text, const char* fontFile);
    // Re-texts the label (the font is then ignored), or creates it ("font.fnt" when no font is given).
    void SetLabelText(const char* text, const char* fontFile = nullptr);
    // Creates the label "empty" first when there is none.
    void SetLabelScale(float scale);
    void SetLabelVisible(bool visible);

    engine::LabelBMFont* label = nullptr; // a child of the item, or null
};
