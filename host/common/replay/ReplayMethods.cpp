/*
 * Connects the game's two replay methods to the current ReplayHub. The hub is looked up at each
 * call and not captured, so registering works before a hub exists, and a later call reaches
 * whichever hub is current then.
 */
#include "host/common/replay/ReplayMethods.h"

#include "Common/platform/PlatformMethods.h"
#include "Game/app/PlatformClasses.h"
#include "engine/platform/PlatformRegistry.h"
#include "host/common/replay/ReplayHub.h"

namespace host::replay {

void registerReplayMethods() {
    engine::PlatformRegistry::registerMethod(
        kAppClassName, platform_methods::kReplayBestGames, [](const engine::PlatformArgs&) {
            ReplayHub* hub = ReplayHub::current();
            return engine::PlatformValue(hub ? hub->bestGamesJson() : std::string("[]"));
        });
    engine::PlatformRegistry::registerMethod(
        kAppClassName, platform_methods::kReplayWatch, [](const engine::PlatformArgs& args) {
            ReplayHub* hub = ReplayHub::current();
            // A missing or non-string first argument leaves this null, and the answer is then
            // false.
            const std::string* id = args.empty() ? nullptr : std::get_if<std::string>(&args[0]);
            return engine::PlatformValue(hub && id && hub->watch(*id, false));
        });
}

} // namespace host::replay
