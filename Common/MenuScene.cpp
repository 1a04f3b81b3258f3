/*
 * Keeps the menu layers as tagged children and sends input to the one being shown. ShowMenu does
 * the switching and records the current id, from which the input handlers find their layer. A key
 * or button reaches the layer raw first, then as a menu command if it has one. Mouse moves and
 * screen changes go to all the layers, hidden ones included.
 */
#include "Common/MenuScene.h"

#include "Common/MenuFocus.h"
#include "Common/MenuLayer.h"
#include "engine/core/Director.h"

MenuScene* MenuScene::create() {
    return engine::createAutoreleased<MenuScene>();
}

bool MenuScene::init() {
    if (!engine::Scene::init()) return false;
    currentMenu = startMenu = -1;
    return true;
}

void MenuScene::AddMenuLayer(MenuLayer* layer, int id) {
    // Layers start hidden; ShowMenu is what reveals one.
    layer->setVisible(false);
    layer->setTag(id);
    addChild(layer);
}

MenuLayer* MenuScene::GetMenuLayer(int id) {
    // Null when no child has this id or the child is not a menu layer, so callers check the
    // result.
    return dynamic_cast<MenuLayer*>(getChildByTag(id));
}

// An id of -1 hides the current menu and shows none. Showing the menu that is already up still
// runs its OnHide and OnShow.
void MenuScene::ShowMenu(int id) {
    if (currentMenu != -1) {
        if (MenuLayer* layer = GetMenuLayer(currentMenu)) {
            layer->setVisible(false);
            layer->OnHide();
        }
    }
    // Set between the two hooks: OnHide still sees the old menu as current, and OnShow sees the
    // new one.
    currentMenu = id;
    if (id == -1) return;
    if (MenuLayer* layer = GetMenuLayer(id)) {
        layer->setVisible(true);
        layer->OnShow();
    }
}

void MenuScene::OnSceneRun() {
    ShowMenu(startMenu);
}

// The layer is taken before the key: a key that switches menus must not also act in the new one.
void MenuScene::OnKeyDown(unsigned short key) {
    MenuLayer* layer = GetCurrentMenuLayer();
    if (!layer) return;
    layer->OnKeyDown(key);
    Command(layer, MenuCommandForKey(key));
}

void MenuScene::OnKeyUp(unsigned short key) {
    if (MenuLayer* layer = GetCurrentMenuLayer()) layer->OnKeyUp(key);
}

void MenuScene::OnGamepadButtonDown(EGamepadInputIdentifier button) {
    MenuLayer* layer = GetCurrentMenuLayer();
    if (!layer) return;
    layer->OnGamepadButtonDown(button);
    Command(layer, MenuCommandForButton(button));
}

void MenuScene::OnGamepadButtonUp(EGamepadInputIdentifier button) {
    if (MenuLayer* layer = GetCurrentMenuLayer()) layer->OnGamepadButtonUp(button);
}

void MenuScene::OnGamepadJoystick(EGamepadInputIdentifier stick, engine::Vec2 direction) {
    MenuLayer* layer = GetCurrentMenuLayer();
    if (!layer) return;
    layer->OnGamepadJoystick(stick, direction);
    // Only the left stick walks. There is one walker, and feeding it a second stick would let one
    // at rest arm it again while the other is held. The push is read even if the layer has just
    // been hidden, so the walker keeps up with the stick.
    if (stick == GAMEPAD_STICK_LEFT) Command(layer, stickWalker.Push(direction));
}

void MenuScene::Command(MenuLayer* layer, EMenuCommand command) {
    // ShowMenu hides the old layer, so a press that switched menus in the raw handler stops here.
    if (command == MENU_COMMAND_NONE || !layer->isVisible()) return;
    if (command == MENU_COMMAND_BACK)
        layer->OnBack();
    else
        layer->OnMenuCommand(command);
}

void MenuScene::OnCloseHouseAd() {
    if (MenuLayer* layer = GetCurrentMenuLayer()) layer->OnCloseHouseAd();
}

template <class F> void MenuScene::ForEachMenuLayer(F&& f) {
    const auto& children = getChildren();
    for (size_t i = 0; i < children.size(); ++i)
        if (auto* layer = dynamic_cast<MenuLayer*>(children[i])) f(layer);
}

// The mouse is in use: the keyboard's choice no longer shows.
void MenuScene::OnMouseMoved(int x, int y) {
    MenuFocus::SetShown(false);
    ForEachMenuLayer([&](MenuLayer* l) { l->OnMouseMoved(x, y); });
}

void MenuScene::OnFullscreenStateChanged(bool) {
    const engine::Size frame = engine::Director::instance().getFrameSize();
    // Hidden layers are told too, so they already have the right scale when they are next shown.
    ForEachMenuLayer([&](MenuLayer* l) { l->OnScreenResolutionChanged(frame.width, frame.height); });
}
