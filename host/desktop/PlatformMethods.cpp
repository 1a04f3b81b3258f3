#include "host/desktop/PlatformMethods.h"

namespace host {

void registerPlatformMethods(UrlOpener opener) {
    // A desktop is never a tablet.
    registerAppMethods([opener](const std::string& url) { return opener.open(url); }, false);
    // The game-services methods register from services/LocalGameServices (see Host.cpp), which needs to
    // know whether their views may open a window.
}

} // namespace host
