#pragma once
// The desktop's implementation of the platform side's static methods, registered in the engine's
// registry under the app class.
#include "host/common/AppMethods.h"
#include "host/desktop/UrlOpener.h"

namespace host {

// The app methods both hosts have: quitting, isTablet, openURL.
void registerPlatformMethods(UrlOpener opener = UrlOpener());
// Every method the desktop serves (Common/platform/PlatformMethods.h says which): the app methods, the
// cursor's (a real one only in a window), the local game services and the replays'.
void registerDesktopMethods(UrlOpener opener, bool window);

} // namespace host
