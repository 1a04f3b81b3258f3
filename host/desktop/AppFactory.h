#pragma once
#include "engine/platform/Application.h"

#include <memory>

namespace host {

// The application `gravefield` runs: the game, or the sprite viewer with --gallery.
std::unique_ptr<engine::Application> createApplication(bool gallery);

} // namespace host
