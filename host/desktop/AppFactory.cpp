#include "host/desktop/AppFactory.h"

#include "Game/app/GameApp.h"
#include "host/desktop/gallery/GalleryApp.h"

namespace host {

namespace {

std::unique_ptr<engine::Application> createGameApplication() {
    return std::make_unique<GameApp>();
}

} // namespace

std::unique_ptr<engine::Application> createApplication(bool gallery) {
    if (gallery) return std::make_unique<GalleryApp>();
    return createGameApplication();
}

} // namespace host
