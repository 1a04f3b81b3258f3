#pragma once
// A layer of the game scene: covers the design area, drawn scaled by the size factor from the screen's
// lower left. The game scene shows and hides it and passes it the platform's input while it is visible.
#include "Common/GamepadInput.h"
#include "Common/ScreenEdges.h"
#include "engine/scene/Layer.h"

namespace engine {
class Sprite;
}

class GameLayer : public engine::Layer {
public:
    bool init() override;
    void registerWithTouchDispatcher() override;
    // Before drawing, widgets kept at the screen's edges follow them (OnScreenEdgesChanged).
    void visit(engine::DrawList& list) override;

    virtual void OnActivated();
    virtual void OnDeactivated();
    virtual void OnScreenResolutionChanged(float width, float height);
    // The screen shows `visible` (design units, GetVisibleScreenRect) instead of what the layer's widgets
    // were placed for.
    virtual void OnScreenEdgesChanged(const engine::Rect&) {}
    virtual void OnCloseHouseAd();
    virtual void OnApplicationEnterBackground() {}
    virtual void OnGamepadButtonDown(EGamepadInputIdentifier) {}
    virtual void OnGamepadButtonUp(EGamepadInputIdentifier) {}
    virtual void OnGamepadJoystick(EGamepadInputIdentifier, engine::Vec2) {}
    virtual void OnKeyDown(unsigned short) {}
    virtual void OnKeyUp(unsigned short) {}
    virtual void OnMouseMoved(int, int) {}
    virtual void OnMouseRightDown(int, int) {}
    virtual void OnMouseRightUp(int, int) {}
    virtual void ShowHouseAd(int z);

    float GetSpriteHalfWidth(engine::Sprite* sprite);
    float GetSpriteHalfHeight(engine::Sprite* sprite);
    float GetHUDDeltaY();

    bool IsHouseAdShowing() const { return houseAdShowing; }

protected:
    bool houseAdShowing = false;

private:
    ScreenEdges edges;
};
