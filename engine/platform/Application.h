#pragma once
// The application the host runs: launch, background and foreground callbacks.

namespace engine {

enum class TargetPlatform { Windows, Linux, MacOS, Android, IPhone, IPad, Other };

class Application {
public:
    Application();
    virtual ~Application();
    static Application* sharedApplication();

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    // Linux on this build; tests may pretend to be another platform.
    static TargetPlatform getTargetPlatform();
    static void setTargetPlatformOverride(TargetPlatform platform);
    static void clearTargetPlatformOverride();
};

} // namespace engine
