/*
 * Puts the handlers for the game's platform calls in the engine's registry, so that a call ends in
 * a quit request, the tablet flag or the host's link opener. They capture openLink and tablet by
 * copy, so none refers to the parameters after registerAppMethods returns.
 */
#include "host/common/AppMethods.h"
#include "Common/platform/PlatformMethods.h"

#include "engine/platform/Application.h"
#include "engine/platform/PlatformRegistry.h"

#include <cstdio>

namespace host {

using engine::PlatformArgs;
using engine::PlatformRegistry;
using engine::PlatformValue;

void registerAppMethods(LinkOpener openLink, bool tablet) {
    PlatformRegistry::registerMethod(kAppClassName, platform_methods::kQuitApplication,
                                     [](const PlatformArgs&) {
                                         engine::Application::requestQuit();
                                         return PlatformValue();
                                     });
    PlatformRegistry::registerMethod(kAppClassName, platform_methods::kIsTablet,
                                     [tablet](const PlatformArgs&) { return PlatformValue(tablet); });
    PlatformRegistry::registerMethod(
        kAppClassName, platform_methods::kOpenURL, [openLink](const PlatformArgs& args) {
            // No argument, or a first one that is not a string, leaves url null. The opener's
            // result is dropped, so the game gets the same empty value either way.
            const std::string* url = args.empty() ? nullptr : std::get_if<std::string>(&args[0]);
            if (url)
                openLink(*url);
            else
                std::fprintf(stderr, "openURL: no link given\n");
            return PlatformValue();
        });
}

} // namespace host
