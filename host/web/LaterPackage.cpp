#include "host/web/LaterPackage.h"
#include "Common/platform/PlatformMethods.h"

#include "engine/platform/PlatformRegistry.h"
#include "host/common/AppMethods.h"
#include "host/web/WebAudio.h"
#include "host/web/WebHost.h"

#include <emscripten.h>

#include <cstdio>

namespace host::web {

namespace {

// 100 only once every file is written; a page without the package has nothing to wait for.
EM_JS(int, jsLaterPercent, (), {
    var later = Module.gfLater;
    if (!later || !window.gfBuild) return 100;
    if (later.arrived) return 100;
    return later.total ? Math.min(99, Math.floor(100 * later.loaded / later.total)) : 0;
});
EM_JS(void, jsMenuShown, (), {
    if (Module.gfMenuShown) Module.gfMenuShown();
});

} // namespace

void registerDownloadMethods() {
    engine::PlatformRegistry::registerMethod(
        kAppClassName, platform_methods::kGetDownloadedPercent,
        [](const engine::PlatformArgs&) { return engine::PlatformValue(jsLaterPercent()); });
}

void menuShown() {
    jsMenuShown();
}

} // namespace host::web

// The package is in the files: the audio's name table learns whatever sounds it holds.
extern "C" EMSCRIPTEN_KEEPALIVE void gf_later_arrived() {
    std::printf("gravefield: the rest of the game is here\n");
    if (host::web::WebHost* host = host::web::WebHost::running()) host->laterArrived();
}

// A game music track has come (webapp.js wrote it into the tree).
extern "C" EMSCRIPTEN_KEEPALIVE void gf_track_arrived() {
    if (host::web::WebHost* host = host::web::WebHost::running()) host->trackArrived();
}
