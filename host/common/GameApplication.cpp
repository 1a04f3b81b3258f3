/*
 * Builds the game's application object and hands its ownership to the caller.
 */
#include "host/common/GameApplication.h"

#include "Game/app/GameApp.h"

namespace host {

std::unique_ptr<engine::Application> createGameApplication() {
    return std::make_unique<GameApp>();
}

} // namespace host
