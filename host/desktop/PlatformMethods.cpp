#include "host/desktop/PlatformMethods.h"

namespace host {

void registerPlatformMethods(UrlOpener opener) {
    // A desktop is never a tablet.
    registerAppMethods([opener](const std::string& url) { return opener.open(url); }, false);
    // The game-services methods register from host/common's LocalGameServices (see Host.cpp).
}

} // namespace host
