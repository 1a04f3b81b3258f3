#pragma once
// The desktop's implementation of the platform side's static methods, registered in the engine's
// registry under the app class.
#include "host/common/AppMethods.h"
#include "host/desktop/UrlOpener.h"

namespace host {

// quitApplication ()V, isTablet ()Z, openURL (Ljava/lang/String;)V.
void registerPlatformMethods(UrlOpener opener = UrlOpener());

} // namespace host
