// The game manager's game-services and device queries.
#include "Common/GameManagerBase.h"
#include "Common/Geometry.h"
#include "Common/platform/PlatformCall.h"
#include "Common/platform/SocialGamingManager.h"
#include "engine/platform/Application.h"

void GameManagerBase::UpdateAchievement(const char* id, float percent, bool onlyWhenComplete) {
    if (onlyWhenComplete && percent < 100) return;
    // Written as a negation so that NaN is turned away along with zero and negative values.
    if (!(percent > 0)) return;
    // Although the method is static, Instance() requires the game's lifetime: a call outside it
    // stops the program.
    SocialGamingManager* services = SocialGamingManager::Instance();
    if (!services->IsAvailable()) return;
    services->SubmitAchievement(id, percent);
}

void GameManagerBase::UpdateAchievement(const char* id, int current, int target, bool onlyWhenComplete) {
    // 3 of 4 gives 25 * 3 = 75 percent; 6 of 4 gives 150, clamped to 100.
    const float percent = Clamp(100.0f / float(target) * float(current), 0.0f, 100.0f);
    UpdateAchievement(id, percent, onlyWhenComplete);
}

bool GameManagerBase::IsTablet() {
    switch (engine::Application::getTargetPlatform()) {
    case engine::TargetPlatform::IPad:
        return true;
    case engine::TargetPlatform::Android:
        // Only Android has to ask the platform side; an iPad is known from the target, and other
        // targets answer false.
        return platform_call::CallBool(platform_call::AppClass(), platform_methods::kIsTablet);
    default:
        return false;
    }
}

bool GameManagerBase::IsTouchScreen() {
    return platform_call::CallBool(platform_call::AppClass(), platform_methods::kIsTouchScreen);
}
