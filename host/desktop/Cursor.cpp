/*
 * Keeps one flag for whether the game wants the arrow shown; two platform methods set and read it,
 * and the state dump reports it. The flag follows the game without a window too, but SDL is called
 * only when there is one.
 */
#include "host/desktop/Cursor.h"
#include "Common/platform/PlatformMethods.h"

#include "engine/platform/PlatformRegistry.h"
#include "host/desktop/PlatformMethods.h"
#include "host/devtools/DumpSections.h"

#include <SDL.h>

namespace host {

using engine::PlatformArgs;
using engine::PlatformRegistry;
using engine::PlatformValue;

namespace {

bool visible = true;

} // namespace

void registerCursorMethods(bool window) {
    // Registering again starts from shown, whatever was left from before.
    visible = true;
    registerDumpSection("cursor", [](nlohmann::json& root) { root["cursor"] = {{"visible", visible}}; });
    PlatformRegistry::registerMethod(kAppClassName, platform_methods::kSetCursorVisible,
                                     [window](const PlatformArgs& a) {
                                         // A call without arguments, or whose first one is not a
                                         // bool, leaves the flag and the arrow as they were.
                                         const bool* show = a.empty() ? nullptr : std::get_if<bool>(&a[0]);
                                         if (!show) return PlatformValue();
                                         visible = *show;
                                         if (window) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
                                         return PlatformValue();
                                     });
    PlatformRegistry::registerMethod(kAppClassName, platform_methods::kIsCursorVisible,
                                     [](const PlatformArgs&) { return PlatformValue(visible); });
}

bool isCursorVisible() {
    return visible;
}

} // namespace host
