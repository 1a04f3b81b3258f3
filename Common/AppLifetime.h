#pragma once
// Whether the game has shut down. From then on the singletons' Instance() answers null instead of quietly
// building a new manager or configuration that nothing would ever free; a new application object starts
// the game over (tests launch it many times in one process).
class AppLifetime {
public:
    static bool HasShutDown();
    static void Start();
    static void ShutDown();
};
