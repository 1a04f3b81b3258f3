#include "host/desktop/PlatformMethods.h"

#include "engine/platform/Application.h"
#include "engine/platform/PlatformRegistry.h"

#include <cstdio>

namespace host {

using engine::PlatformArgs;
using engine::PlatformRegistry;
using engine::PlatformValue;

namespace {

void registerAppMethods(const UrlOpener& opener) {
    PlatformRegistry::registerMethod(kAppClassName, "quitApplication", "()V", [](const PlatformArgs&) {
        engine::Application::requestQuit();
        return PlatformValue();
    });
    // A desktop is never a tablet.
    PlatformRegistry::registerMethod(kAppClassName, "isTablet", "()Z",
                                     [](const PlatformArgs&) { return PlatformValue(false); });
    PlatformRegistry::registerMethod(
        kAppClassName, "openURL", "(Ljava/lang/String;)V", [opener](const PlatformArgs& args) {
            const std::string* url = args.empty() ? nullptr : std::get_if<std::string>(&args[0]);
            if (url)
                opener.open(*url);
            else
                std::fprintf(stderr, "openURL: no link given\n");
            return PlatformValue();
        });
}

} // namespace

void registerPlatformMethods(UrlOpener opener) {
    registerAppMethods(opener);
    // The game-services methods register from services/LocalGameServices (see Host.cpp), which needs to
    // know whether their views may open a window.
}

} // namespace host
