/*
 * Lets one touch at a time pick a menu item, and runs the item's callback when the finger lifts
 * over it. A touch that begins on an enabled item starts tracking; moves shift the highlight, and
 * the end or a cancel clears it. `tracking` and `selectedItem` are separate state, since a finger
 * may be tracked while it is over no item. Items with images turn their enabled and selected flags
 * into the visibility of up to three child nodes.
 */
#include "engine/scene/Menu.h"

#include "engine/core/Director.h"

namespace engine {

Menu* Menu::create() {
    return createAutoreleased<Menu>();
}

Menu* Menu::createWithItems(const std::vector<MenuItem*>& items) {
    Menu* menu = create();
    if (!menu) return nullptr;
    for (MenuItem* item : items)
        if (item) menu->addChild(item);
    return menu;
}

bool Menu::init() {
    if (!Layer::init()) return false;
    // The menu is not on stage yet, so this sets the flag; onEnter later registers it through the
    // override below.
    setTouchEnabled(true);
    return true;
}

void Menu::registerWithTouchDispatcher() {
    Director::instance().getTouchDispatcher().addTargetedDelegate(this, kHandlerPriority, true, this);
}

bool Menu::isShownWithAncestors() const {
    // A hidden ancestor hides the menu as well, so the whole parent chain has to be visible before
    // a touch is taken.
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

MenuItem* Menu::itemForTouch(Touch* touch) {
    // Last drawn is on top: search from the end.
    const std::vector<Node*>& kids = getChildren();
    // Testing before decrementing lets the unsigned index reach 0 without wrapping, and an empty
    // list runs no pass.
    for (size_t i = kids.size(); i-- > 0;) {
        auto* item = dynamic_cast<MenuItem*>(kids[i]);
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        // Testing in the item's own space makes the hit area follow the item's transform.
        const Vec2 local = item->convertToNodeSpace(touch->getLocation());
        if (Rect(Vec2(0, 0), item->getContentSize()).containsPoint(local)) return item;
    }
    return nullptr;
}

bool Menu::touchBegan(Touch* touch) {
    // A second finger is refused while the first is tracked.
    if (tracking || !enabled || !isShownWithAncestors()) return false;
    selectedItem = itemForTouch(touch);
    if (!selectedItem) return false;
    selectedItem->selected();
    tracking = true;
    return true;
}

void Menu::touchMoved(Touch* touch) {
    if (!tracking) return;
    MenuItem* item = itemForTouch(touch);
    if (item == selectedItem) return;
    if (selectedItem) selectedItem->unselected();
    // Sliding off all items stores null but tracking goes on, so sliding back highlights an item
    // again.
    selectedItem = item;
    if (selectedItem) selectedItem->selected();
}

void Menu::touchEnded(Touch* touch) {
    if (!tracking) return;
    // The state is cleared before the callback runs, so a callback that removes the item or takes
    // the menu off stage finds no selection to undo.
    tracking = false;
    MenuItem* item = selectedItem;
    selectedItem = nullptr;
    if (!item) return;
    item->unselected();
    // Lifting elsewhere cancels the choice, as does an item that was hidden or disabled during the
    // touch.
    if (itemForTouch(touch) != item) return;
    // The callback may remove the item (or the menu); both stay alive until it returns.
    item->retain();
    retain();
    item->activate();
    // The menu goes first; the item has its own reference, and no member is used after this line.
    release();
    item->release();
}

void Menu::touchCancelled(Touch*) {
    if (selectedItem) selectedItem->unselected();
    selectedItem = nullptr;
    tracking = false;
}

void Menu::onExit() {
    // A menu that leaves in mid-touch would otherwise return still tracking and refuse new
    // touches.
    touchCancelled(nullptr);
    Layer::onExit();
}

void Menu::removeChild(Node* child, bool cleanupChild) {
    // Drops the pointer before the child may be freed. Tracking continues, so the finger can still
    // move to another item.
    if (child == selectedItem) {
        selectedItem->unselected();
        selectedItem = nullptr;
    }
    Layer::removeChild(child, cleanupChild);
}

// --- items ------------------------------------------------------------------------------------------

bool MenuItem::initWithCallback(MenuCallback cb) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    callback = std::move(cb);
    return true;
}

Rect MenuItem::rect() const {
    const Vec2 anchor = getAnchorPointInPoints();
    // In the parent's space, without scale or rotation: position (100, 50), anchor (20, 10) and
    // size 40 × 20 give an origin of (80, 40).
    return Rect(position - anchor, contentSize);
}

void MenuItem::activate() {
    if (enabled && callback) callback(this);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, MenuCallback cb) {
    auto* item = new MenuItemSprite();
    if (!item->initWithNormalSprite(normal, selected, disabled, std::move(cb))) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool MenuItemSprite::initWithNormalSprite(Node* normal, Node* selected, Node* disabled, MenuCallback cb) {
    if (!initWithCallback(std::move(cb))) return false;
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

namespace {

// Swaps one of the item's images: the new one becomes a child at the item's origin.
void replaceImage(Node* item, Node*& slot, Node* image) {
    // Needed for more than speed: going on with the same node would end by removing it from the
    // item.
    if (image == slot) return;
    if (image) {
        item->addChild(image);
        image->setAnchorPoint(Vec2(0, 0));
        image->setPosition(Vec2(0, 0));
    }
    if (slot) item->removeChild(slot, true);
    slot = image;
}

} // namespace

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(this, normalImage, image);
    // The normal image alone sets the item's size, and with it the touch area. Passing null keeps
    // the previous size.
    if (image) setContentSize(image->getContentSize());
    updateImagesVisibility();
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(this, selectedImage, image);
    updateImagesVisibility();
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(this, disabledImage, image);
    updateImagesVisibility();
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool e) {
    // The base call comes first because the update reads the flag it changes.
    MenuItem::setEnabled(e);
    updateImagesVisibility();
}

void MenuItemSprite::updateImagesVisibility() {
    // Whichever image matches the state shows; the normal one stands in for a missing image.
    Node* shown = normalImage;
    // A disabled item never shows its selected image, even if it is still flagged as selected.
    if (!enabled && disabledImage)
        shown = disabledImage;
    else if (enabled && isSelectedFlag && selectedImage)
        shown = selectedImage;
    for (Node* image : {normalImage, selectedImage, disabledImage})
        if (image) image->setVisible(image == shown);
}

} // namespace engine
