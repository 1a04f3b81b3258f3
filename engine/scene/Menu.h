#pragma once
// Menus of items. A menu takes touches before layers (priority -128) and swallows what it claims; it
// ignores touches while it or any ancestor is hidden. An item is selected on touch began and activated on
// touch ended over it.
#include "engine/scene/Layer.h"

#include <functional>
#include <vector>

namespace engine {

class MenuItem;

class Menu : public Layer {
public:
    static constexpr int kHandlerPriority = -128;
    static Menu* create();
    static Menu* createWithItems(const std::vector<MenuItem*>& items);
    bool init() override;

    void registerWithTouchDispatcher() override;
    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;
    void onExit() override;
    void removeChild(Node* child, bool cleanup) override; // forgets the selection when it goes

    void setEnabled(bool e) { enabled = e; }
    bool isEnabled() const { return enabled; }
    MenuItem* getSelectedItem() const { return selectedItem; }

private:
    MenuItem* itemForTouch(Touch* touch);
    bool isShownWithAncestors() const;

    MenuItem* selectedItem = nullptr;
    bool tracking = false;
    bool enabled = true;
};

using MenuCallback = std::function<void(Ref* sender)>;

class MenuItem : public Node {
public:
    bool initWithCallback(MenuCallback callback);
    // The item's box in its parent's space (position minus anchor × size, content size).
    Rect rect() const;
    virtual void activate(); // calls the callback when enabled
    virtual void selected() { isSelectedFlag = true; }
    virtual void unselected() { isSelectedFlag = false; }
    virtual void setEnabled(bool e) { enabled = e; }
    bool isEnabled() const { return enabled; }
    bool isSelected() const { return isSelectedFlag; }
    void setCallback(MenuCallback c) { callback = std::move(c); }

protected:
    MenuCallback callback;
    bool enabled = true;
    bool isSelectedFlag = false;
};

// An item shown by one of three images (children of the item): normal, selected, disabled.
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, MenuCallback callback);
    bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled, MenuCallback callback);

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return normalImage; }
    Node* getSelectedImage() const { return selectedImage; }
    Node* getDisabledImage() const { return disabledImage; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool e) override;

private:
    void updateImagesVisibility();
    Node* normalImage = nullptr;
    Node* selectedImage = nullptr;
    Node* disabledImage = nullptr;
};

} // namespace engine
