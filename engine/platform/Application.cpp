/*
 * Keeps process-wide state in file-level variables behind static accessors: the current
 * application, a quit flag that is merely set and read here, and two optional overrides that win
 * over the defaults.
 */
#include "engine/platform/Application.h"

#include <ctime>
#include <optional>

namespace engine {

namespace {
Application* s_application = nullptr;
bool s_quitRequested = false;
std::optional<TargetPlatform> s_platformOverride;
std::optional<long> s_seedOverride;
} // namespace

Application::Application() {
    s_application = this;
}

Application::~Application() {
    // If a second application was constructed meanwhile, destroying the first leaves the second
    // one current.
    if (s_application == this) s_application = nullptr;
}

Application* Application::sharedApplication() {
    return s_application;
}

void Application::requestQuit() {
    s_quitRequested = true;
}
bool Application::isQuitRequested() {
    return s_quitRequested;
}
void Application::clearQuitRequest() {
    s_quitRequested = false;
}

TargetPlatform Application::getTargetPlatform() {
    return s_platformOverride.value_or(TargetPlatform::Linux);
}
void Application::setTargetPlatformOverride(TargetPlatform platform) {
    s_platformOverride = platform;
}
void Application::clearTargetPlatformOverride() {
    s_platformOverride.reset();
}

long Application::getLaunchSeed() {
    // Without an override the clock is read on each call, so two calls can return different seeds.
    return s_seedOverride ? *s_seedOverride : long(std::time(nullptr));
}
void Application::setLaunchSeedOverride(long seed) {
    s_seedOverride = seed;
}

} // namespace engine
