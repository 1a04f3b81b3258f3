/*
 * Picks the application to run: a new GalleryApp when the gallery is asked for, otherwise what
 * createGameApplication returns.
 */
#include "host/desktop/AppFactory.h"

#include "host/common/GameApplication.h"
#include "host/devtools/gallery/GalleryApp.h"

namespace host {

std::unique_ptr<engine::Application> createApplication(bool gallery) {
    if (gallery) return std::make_unique<GalleryApp>();
    return createGameApplication();
}

} // namespace host
