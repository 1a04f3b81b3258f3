#pragma once
// The scene of a game: its game layers are added once and shown or hidden by id. Input reaches the visible
// layers; a resolution change reaches every layer.
#include "Common/GamepadInput.h"
#include "engine/scene/Scene.h"

class GameLayer;

class GameScene : public engine::Scene {
public:
    static GameScene* create();
    bool init() override;

    virtual void OnSceneRun() {}
    virtual void OnApplicationEnterBackground();
    virtual void OnGamepadButtonDown(EGamepadInputIdentifier button);
    virtual void OnGamepadButtonUp(EGamepadInputIdentifier button);
    virtual void OnGamepadJoystick(EGamepadInputIdentifier stick, engine::Vec2 direction);
    virtual void OnKeyDown(unsigned short key);
    virtual void OnKeyUp(unsigned short key);
    virtual void OnMouseMoved(int x, int y);
    virtual void OnMouseRightDown(int x, int y);
    virtual void OnMouseRightUp(int x, int y);
    virtual void OnFullscreenStateChanged(bool fullscreen);
    virtual void OnCloseHouseAd();

    void onExit() override;

    void AddGameLayer(GameLayer* layer, int z, int id);
    void ActivateGameLayer(int id);
    void DeactivateGameLayer(int id);

private:
    template <class F> void ForEachGameLayer(bool visibleOnly, F&& f);
};
