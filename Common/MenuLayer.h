#pragma once
// A full-screen menu of the menu scene. The scene shows one menu layer at a time; a hidden layer claims no
// touches.
#include "Common/GamepadInput.h"
#include "Common/MenuCommands.h"
#include "Common/ScreenEdges.h"
#include "engine/scene/Layer.h"

class MenuLayer : public engine::Layer {
public:
    bool init() override;
    void registerWithTouchDispatcher() override;
    // Before drawing, widgets kept at the screen's edges follow them (OnScreenEdgesChanged).
    void visit(engine::DrawList& list) override;
    // Claims the touch for the first visible, tagged sprite child under it and passes that child on.
    bool touchBegan(engine::Touch* touch) override;

    virtual void OnShow() {}
    virtual void OnHide() {}
    virtual void MenuCallback(engine::Ref* sender) = 0;
    virtual void OnScreenResolutionChanged(float width, float height);
    // The screen shows `visible` (design units, GetVisibleScreenRect) instead of what the layer's widgets
    // were placed for.
    virtual void OnScreenEdgesChanged(const engine::Rect&) {}
    virtual void OnCloseHouseAd() {}
    virtual void OnGamepadButtonDown(EGamepadInputIdentifier) {}
    virtual void OnGamepadButtonUp(EGamepadInputIdentifier) {}
    virtual void OnGamepadJoystick(EGamepadInputIdentifier, engine::Vec2) {}
    virtual void OnKeyDown(unsigned short) {}
    virtual void OnKeyUp(unsigned short) {}
    virtual void OnMouseMoved(int, int) {}
    // What Escape does (the menu scene calls it after the key's OnKeyDown), and B on a gamepad.
    virtual void OnBack() {}
    // The other keys and buttons that mean something in a menu (walk, press), after their own
    // OnKeyDown or OnGamepadButtonDown; a stick's pushes come as walks.
    virtual void OnMenuCommand(EMenuCommand) {}

    // For the state dump: the open panel, whether the music list is shown and its page.
    virtual int GetPanel() const { return 0; }
    virtual bool IsMusicsShown() const { return false; }
    virtual int GetMusicPage() const { return 0; }
    // The entry chosen by keys or gamepad in the shown panel, -1 when it has none.
    virtual int GetFocus() const { return -1; }

private:
    ScreenEdges edges;
};
