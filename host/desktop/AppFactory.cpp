#include "host/desktop/AppFactory.h"

#include "host/desktop/gallery/GalleryApp.h"

namespace host {

namespace {

// Until the game's application exists the viewer stands in for it; this is the one line to change.
std::unique_ptr<engine::Application> createGameApplication() { return std::make_unique<GalleryApp>(); }

} // namespace

std::unique_ptr<engine::Application> createApplication(bool gallery) {
    if (gallery) return std::make_unique<GalleryApp>();
    return createGameApplication();
}

} // namespace host
