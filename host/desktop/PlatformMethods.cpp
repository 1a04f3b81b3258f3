/*
 * Registers the host's functions in two layers, the desktop set starting from the app methods and
 * adding its own groups.
 */
#include "host/desktop/PlatformMethods.h"

#include "host/common/replay/ReplayMethods.h"
#include "host/common/services/LocalGameServices.h"
#include "host/desktop/Cursor.h"

namespace host {

// The lambda holds its own copy of the opener, which therefore outlives this call.
void registerPlatformMethods(UrlOpener opener) {
    // A desktop is never a tablet.
    registerAppMethods([opener](const std::string& url) { return opener.open(url); }, false);
}

void registerDesktopMethods(UrlOpener opener, bool window) {
    registerPlatformMethods(std::move(opener));
    registerCursorMethods(window);
    LocalGameServices::registerMethods(kAppClassName);
    replay::registerReplayMethods();
}

} // namespace host
