/*
 * Makes and destroys the process-wide instances in a fixed order and records the phase in s_state.
 * Start() moves it to RUNNING, ShutDown() through ENDING to ENDED, and Missing() reads it to word
 * its message.
 */
#include "Common/AppLifetime.h"

#include "Common/AppConfig.h"
#include "Common/RunStatics.h"
#include "Common/platform/AdManager.h"
#include "Common/platform/SocialGamingManager.h"
#include "Common/platform/URLHelper.h"

#include <cstdio>
#include <cstdlib>

namespace {
AppLifetime::EState s_state = AppLifetime::EState::NOT_STARTED;

const char* Situation(AppLifetime::EState state) {
    switch (state) {
    case AppLifetime::EState::NOT_STARTED:
        return "before the game started (no application yet)";
    case AppLifetime::EState::RUNNING:
        return "while the game runs without it (nothing made it)";
    case AppLifetime::EState::ENDING:
        return "while the game shuts down (it has gone already)";
    case AppLifetime::EState::ENDED:
        break;
    }
    return "after the game shut down";
}
} // namespace

void AppLifetime::Start() {
    // Runs first, so the constructors below start from statics already reset.
    RunStatics::ResetAll();
    s_state = EState::RUNNING;
    new AppConfig(); // each constructor stores its instance
    new SocialGamingManager();
    new AdManager();
    new URLHelper();
}

void AppLifetime::ShutDown(void (*destroyGame)()) {
    s_state = EState::ENDING;
    if (destroyGame) destroyGame();
    // The reverse of the order in Start(): the configuration, made first, goes last and still
    // answers while the helpers are destroyed. Deleting null does nothing, so an absent instance
    // needs no check.
    delete URLHelper::InstanceOrNull();
    delete AdManager::InstanceOrNull();
    delete SocialGamingManager::InstanceOrNull();
    delete AppConfig::InstanceOrNull();
    s_state = EState::ENDED;
}

void AppLifetime::Missing(const char* what, const char* file, int line) {
    std::fprintf(stderr,
                 "%s:%d: %s asked for %s: a frame ran or a game call was made without the game "
                 "(code that may run then asks InstanceOrNull())\n",
                 file, line, what, Situation(s_state));
    // abort() need not flush open streams, so the message is pushed out beforehand.
    std::fflush(stderr);
    std::abort();
}
