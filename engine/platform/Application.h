#pragma once
// The application the host runs: launch, background and foreground callbacks, plus the desktop input
// that arrives besides touches.

namespace engine {

enum class TargetPlatform { Windows, Linux, MacOS, Android, IPhone, IPad, Other };

// Keys, the mouse's right button and pointer, the fullscreen switch, gamepads. Positions are frame pixels, y
// up, like touch locations.
class DesktopInputListener {
public:
    virtual ~DesktopInputListener() = default;
    virtual void onKeyDown(unsigned short key) = 0;
    virtual void onKeyUp(unsigned short key) = 0;
    virtual void onMouseMoved(int x, int y) = 0;
    virtual void onMouseRightDown(int x, int y) = 0;
    virtual void onMouseRightUp(int x, int y) = 0;
    virtual void onFullscreenStateChanged(bool fullscreen) = 0;
    // Gamepads, by the game's own button and stick numbers (the engine does not know them). A stick's
    // direction is -1..1 on each axis, y up, 0 at rest.
    virtual void onGamepadConnected(bool) {}
    virtual void onGamepadButtonDown(int) {}
    virtual void onGamepadButtonUp(int) {}
    virtual void onGamepadStick(int, float, float) {}
};

class Application {
public:
    Application();
    virtual ~Application();
    static Application* sharedApplication();

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    // The user closed the window: the app saves and leaves through its own quit path. Default: quit now.
    virtual void applicationQuitRequested() { requestQuit(); }
    virtual DesktopInputListener* getDesktopInputListener() { return nullptr; }

    // Ends the host's loop after the current frame.
    static void requestQuit();
    static bool isQuitRequested();
    static void clearQuitRequest();

    // Linux on this build; tests may pretend to be another platform.
    static TargetPlatform getTargetPlatform();
    static void setTargetPlatformOverride(TargetPlatform platform);
    static void clearTargetPlatformOverride();

    // The seed the launch gives the random generator: the time, unless the host fixed one (--seed).
    static long getLaunchSeed();
    static void setLaunchSeedOverride(long seed);
};

} // namespace engine
