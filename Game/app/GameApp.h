#pragma once
// The application the host runs: configures the engine at launch, fills the per-build configuration and
// hands everything else to the game manager, input included.
#include "Common/GamepadInput.h"
#include "engine/core/Geometry.h"
#include "engine/platform/Application.h"

class GameManager;

class GameApp : public engine::Application, public engine::DesktopInputListener {
public:
    // A new application starts the game afresh; destroying it shuts the game down (manager, configuration,
    // scenes), after which GameManager::Instance() and AppConfig::Instance() stop the program and their
    // InstanceOrNull() answer null (Common/AppLifetime.h).
    GameApp();
    ~GameApp() override;

    // The resource folders this platform's files are found in (below the resource root).
    static void SetUpFileSearch();
    // Before the application is made: the search set up and the start's pictures begun on worker threads
    // (GameManager::PrefetchStart), so that a host can open its window while they decode.
    static void PrefetchStart();

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    // Closing the window leaves through the game's own quit path, so progress is saved first.
    void applicationQuitRequested() override;
    engine::DesktopInputListener* getDesktopInputListener() override { return this; }

    static GameApp* sharedGameApp();
    static GameManager* sharedGameManager();

    void OnApplicationQuit();
    void QuitApplication();
    void ToggleFullscreen() {}
    void OnGamepadConnectStateChanged(bool) {}
    void OnGamepadButtonDown(EGamepadInputIdentifier button);
    void OnGamepadButtonUp(EGamepadInputIdentifier button);
    void OnGamepadJoystick(EGamepadInputIdentifier stick, engine::Vec2 direction);
    void OnFullscreenStateChanged(bool fullscreen);
    void OnKeyDown(unsigned short key);
    void OnKeyUp(unsigned short key);
    void OnMouseMoved(int x, int y);
    void OnMouseRightDown(int x, int y);
    void OnMouseRightUp(int x, int y);
    void GetMousePosition(float& x, float& y) { x = y = 0; }
    // The system arrow, through the platform side ("setCursorVisible", "isCursorVisible"): shown in the
    // menus and the pause menu; hidden only while a game takes the pointer, where the game draws its
    // crosshair instead. Without the platform's methods the arrow counts as hidden and nothing happens.
    void ShowCursor();
    void HideCursor();
    bool IsCursorVisible();

    // What the desktop host delivers.
    void onKeyDown(unsigned short key) override { OnKeyDown(key); }
    void onKeyUp(unsigned short key) override { OnKeyUp(key); }
    void onMouseMoved(int x, int y) override { OnMouseMoved(x, y); }
    void onMouseRightDown(int x, int y) override { OnMouseRightDown(x, y); }
    void onMouseRightUp(int x, int y) override { OnMouseRightUp(x, y); }
    void onFullscreenStateChanged(bool fullscreen) override { OnFullscreenStateChanged(fullscreen); }
    void onGamepadConnected(bool connected) override { OnGamepadConnectStateChanged(connected); }
    void onGamepadButtonDown(int button) override;
    void onGamepadButtonUp(int button) override;
    void onGamepadStick(int stick, float x, float y) override;

private:
    void EndGame();

    static GameApp* Shared;
};
