#pragma once
// The game's application object, as every host runs it.
#include "engine/platform/Application.h"

#include <memory>

namespace host {

std::unique_ptr<engine::Application> createGameApplication();

} // namespace host
