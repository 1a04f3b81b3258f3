#pragma once
// The desktop's implementation of the platform side's static methods, registered in the engine's
// registry under the app class.
#include "Game/app/PlatformClasses.h"
#include "host/desktop/UrlOpener.h"

namespace host {

using ::kAppClassName; // the game's own

// quitApplication ()V, isTablet ()Z, openURL (Ljava/lang/String;)V.
void registerPlatformMethods(UrlOpener opener = UrlOpener());

} // namespace host
