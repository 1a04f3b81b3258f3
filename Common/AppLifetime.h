#pragma once
// The one lifetime of the game's process-wide instances: the game manager, the configuration (AppConfig) and
// the platform helpers (SocialGamingManager, AdManager, URLHelper) live from Start() to ShutDown(), which
// the application (GameApp) calls from its constructor and destructor; a new application starts the game
// over (tests launch it many times in one process), its per-run statics reset (RunStatics).
//
// In between, X::Instance() answers and never null. Outside, it stops the program, in every build, naming the
// caller and the situation: a frame that runs or a game call made without the game is a bug. What may
// legitimately run without them (destructors while the game goes, objects that outlive the manager, a host's
// dump at exit) asks X::InstanceOrNull() instead.
class AppLifetime {
public:
    enum class EState { NOT_STARTED, RUNNING, ENDING, ENDED };

    // Resets the per-run statics and makes the configuration and the platform helpers; the game then makes
    // its manager.
    static void Start();
    // `destroyGame` takes the game's own instances (its manager) while the configuration is still there for
    // what its scenes reach as they go; then the configuration and the helpers go.
    static void ShutDown(void (*destroyGame)() = nullptr);

    // For Instance(): stops the program with `what` (the accessor), the caller's place and the situation.
    [[noreturn]] static void Missing(const char* what, const char* file, int line);
};
