#pragma once
// The menus: several menu layers, one shown at a time, found by their id (the tag).
#include "Common/GamepadInput.h"
#include "Common/MenuCommands.h"
#include "engine/scene/Scene.h"

class MenuLayer;

class MenuScene : public engine::Scene {
public:
    static MenuScene* create();
    bool init() override;

    void AddMenuLayer(MenuLayer* layer, int id);
    MenuLayer* GetMenuLayer(int id);
    void ShowMenu(int id);
    // Every switch to the menu scene shows the start menu.
    void OnSceneRun();
    void SetStartMenu(int id) { startMenu = id; }
    int GetStartMenu() const { return startMenu; }
    int GetCurrentMenu() const { return currentMenu; }

    void OnKeyDown(unsigned short key);
    void OnKeyUp(unsigned short key);
    void OnGamepadButtonDown(EGamepadInputIdentifier button);
    void OnGamepadButtonUp(EGamepadInputIdentifier button);
    void OnGamepadJoystick(EGamepadInputIdentifier stick, engine::Vec2 direction);
    void OnCloseHouseAd();
    void OnMouseMoved(int x, int y);
    void OnMouseRightDown(int, int) {}
    void OnMouseRightUp(int, int) {}
    void OnFullscreenStateChanged(bool fullscreen);

private:
    MenuLayer* GetCurrentMenuLayer() { return GetMenuLayer(currentMenu); }
    template <class F> void ForEachMenuLayer(F&& f);

    // Back or the other menu commands to the layer, unless handling the key or button hid it.
    void Command(MenuLayer* layer, EMenuCommand command);

    int currentMenu = -1;
    int startMenu = -1;
    StickWalker stickWalker;
};
