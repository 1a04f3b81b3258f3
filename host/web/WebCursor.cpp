#include "host/web/WebCursor.h"
#include "Common/platform/PlatformMethods.h"

#include "engine/platform/PlatformRegistry.h"
#include "host/common/AppMethods.h"

#include <SDL.h>
#include <emscripten.h>

namespace host::web {

using engine::PlatformArgs;
using engine::PlatformRegistry;
using engine::PlatformValue;

namespace {

bool visible = true;

// SDL changes the canvas's cursor only while the pointer is over it, and sets it again as the pointer comes
// in; this puts it right at once, wherever the pointer is. No arrow in play: the page then keeps its button
// off the field.
EM_JS(void, jsShowArrow, (bool show), {
    Module.canvas.style.cursor = show ? 'default' : 'none';
    Module.gfShowPlaying(!show);
});

} // namespace

void registerCursorMethods() {
    visible = true;
    PlatformRegistry::registerMethod(kAppClassName, platform_methods::kSetCursorVisible,
                                     [](const PlatformArgs& a) {
                                         const bool* show = a.empty() ? nullptr : std::get_if<bool>(&a[0]);
                                         if (!show) return PlatformValue();
                                         visible = *show;
                                         SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
                                         jsShowArrow(visible);
                                         return PlatformValue();
                                     });
    PlatformRegistry::registerMethod(kAppClassName, platform_methods::kIsCursorVisible,
                                     [](const PlatformArgs&) { return PlatformValue(visible); });
}

bool isCursorVisible() {
    return visible;
}

} // namespace host::web
