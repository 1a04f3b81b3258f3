/*
 * Makes menu buttons and looks after their optional label. The label is an ordinary child of the
 * item, and the member only points at it, so replacing it means removing the child and resetting
 * the pointer together. Setting a text or a scale creates the label when there is none.
 */
#include "Common/MenuItem.h"

#include "engine/scene/LabelBMFont.h"

#include <cmath>

namespace {
constexpr const char* kDefaultFont = "font.fnt";
} // namespace

MenuItem* MenuItem::create(engine::Node* normal, engine::Node* selected, engine::Node* disabled,
                           engine::MenuCallback callback) {
    auto* item = new MenuItem();
    // A failed init deletes the item and returns null. On success the item is autoreleased, so a
    // caller who wants to keep it must add it to a parent or retain it.
    if (!item->initWithNormalSprite(normal, selected, disabled, std::move(callback))) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

MenuItem* MenuItem::create(engine::Node* normal, engine::Node* selected, engine::MenuCallback callback) {
    return create(normal, selected, nullptr, std::move(callback));
}

MenuItem* MenuItem::create(engine::Node* normal, engine::Node* selected, engine::Node* disabled) {
    return create(normal, selected, disabled, engine::MenuCallback());
}

void MenuItem::setPosition(const engine::Vec2& p) {
    // Cut, not rounded: 10.7 becomes 10 and -10.7 becomes -10.
    engine::MenuItemSprite::setPosition(engine::Vec2(std::trunc(p.x), std::trunc(p.y)));
}

engine::LabelBMFont* MenuItem::CreateLabelBMFont(const char* text, const char* fontFile) {
    if (label) {
        label->removeFromParentAndCleanup(true);
        // Cleared before the new label is made, so nothing points at the removed one if creation
        // fails.
        label = nullptr;
    }
    label = engine::LabelBMFont::create(text, fontFile);
    if (!label) return nullptr;
    const engine::Size& size = getContentSize();
    label->setPosition(std::trunc(size.width * 0.5f), std::trunc(size.height * 0.5f));
    addChild(label, 1);
    return label;
}

void MenuItem::SetLabelText(const char* text, const char* fontFile) {
    if (label)
        label->setString(text);
    else
        CreateLabelBMFont(text, fontFile ? fontFile : kDefaultFont);
}

void MenuItem::SetLabelScale(float scale) {
    if (!label) CreateLabelBMFont("empty", kDefaultFont);
    // Checked again because creating the label can fail.
    if (label) label->setScale(scale);
}

void MenuItem::SetLabelVisible(bool visible) {
    if (label) label->setVisible(visible);
}
