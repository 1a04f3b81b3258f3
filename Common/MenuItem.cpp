#include "Common/MenuItem.h"

MenuItem* MenuItem::create(engine::Node* normal, engine::Node* selected, engine::Node* disabled,
                           engine::MenuCallback callback) {
    auto* item = new MenuItem();
    if (!item->initWithNormalSprite(normal, selected, disabled, std::move(callback))) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}
