#pragma once
// The platform side's app methods, registered in the engine's registry under the game's app class:
// quitApplication ()V, isTablet ()Z, openURL (Ljava/lang/String;)V. Each host says how it opens a link.
#include "Game/app/PlatformClasses.h"

#include <functional>
#include <string>

namespace host {

using ::kAppClassName; // the game's own

// Opens a link the game asked for; false when it did not.
using LinkOpener = std::function<bool(const std::string& url)>;

void registerAppMethods(LinkOpener openLink, bool tablet);

} // namespace host
