#include "host/web/WebHost.h"
#include "Common/platform/PlatformMethods.h"

#include "Common/GameManagerBase.h"
#include "engine/audio/SdlMixerAudio.h"
#include "engine/core/Director.h"
#include "engine/platform/PlatformRegistry.h"
#include "engine/resources/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "host/common/AppMethods.h"
#include "host/common/GameApplication.h"
#include "host/common/WebLinks.h"
#include "host/common/replay/ReplayMethods.h"
#include "host/common/services/LocalGameServices.h"
#include "host/web/LaterPackage.h"
#include "host/web/StoreSync.h"
#include "host/web/WebAudio.h"
#include "host/web/WebCursor.h"
#include "host/web/WebKeys.h"
#include "host/web/WebPage.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace host::web {

namespace {

// Mounted on IndexedDB by pre.js, filled from it before main() runs.
constexpr const char* kStoreFile = "/save/UserDefault.sqlite";
// The recorded games, beside the save on the same file system, so its sync keeps them too.
constexpr const char* kReplayFolder = "/save/replays";
// Where the preloaded tree lands (host/web/CMakeLists.txt).
constexpr const char* kResourceRoot = "/resources";
// The shapes the game is made for, at launch: 5:4 to 32:9. A page of another shape (a phone held upright)
// gets the nearest of them, and shows more of the pictures around it.
constexpr double kWidestAspect = 32.0 / 9.0, kNarrowestAspect = 5.0 / 4.0;

// The launch size, as the desktop's window gives the game its frame: the canvas in CSS pixels (the
// window's points; on a high-DPI screen the output has more pixels).
engine::Size chooseFrameSize() {
    double width = 0, height = 0;
    canvasSize(width, height);
    if (width < 16 || height < 16) return engine::Size(1280, 720);
    const double aspect = std::clamp(width / height, kNarrowestAspect, kWidestAspect);
    if (width / height > aspect)
        width = height * aspect;
    else
        height = width / aspect;
    return engine::Size(float(std::round(width)), float(std::round(height)));
}

bool openLink(const std::string& url) {
    if (!isWebUrl(url)) {
        std::fprintf(stderr, "openURL: refused '%s': only http and https links open\n", url.c_str());
        return false;
    }
    openInNewTab(url);
    return true;
}

} // namespace

WebHost* WebHost::current = nullptr;

WebHost* WebHost::start() {
    std::unique_ptr<WebHost> host(new WebHost);
    if (!host->open()) return nullptr;
    current = host.release();
    current->registerPageEvents();
    return current;
}

bool WebHost::open() {
    watchStoreCommits();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "gravefield: cannot start SDL: %s\n", SDL_GetError());
        return false;
    }
    // Without it the game is played with the mouse, touch and keys; nothing else changes.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        std::printf("gamepad: none in this browser: %s\n", SDL_GetError());
    frameSize = chooseFrameSize();
    double cssWidth = 0, cssHeight = 0;
    canvasSize(cssWidth, cssHeight);
    // The canvas's size comes from the page's style; SDL keeps its pixels at that size times the pixel ratio.
    window = SDL_CreateWindow("Grave Field", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                              std::max(1, int(cssWidth)), std::max(1, int(cssHeight)),
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* sdl = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!sdl) {
        std::fprintf(stderr, "gravefield: cannot draw in this page (WebGL): %s\n", SDL_GetError());
        return false;
    }
    renderer = std::make_unique<engine::SdlRenderer>(sdl);
    windowResized();
    listenToKeys();

    engine::UserDefault::setStoreFile(kStoreFile);
    engine::FileUtils::instance().setResourceRoot(kResourceRoot);
    registerAppMethods(openLink, false);
    engine::PlatformRegistry::registerMethod(
        kAppClassName, platform_methods::kIsTouchScreen,
        [touch = isTouchScreen()](const engine::PlatformArgs&) { return engine::PlatformValue(touch); });
    registerCursorMethods();
    registerDownloadMethods();
    LocalGameServices::registerMethods(kAppClassName); // kept in the store, so in IndexedDB
    replay::registerReplayMethods();
    auto webAudio = std::make_unique<WebAudio>(engine::SdlMixerAudio::openOrNull(), kResourceRoot,
                                               std::vector<std::string>{"desktop/sounds", "desktop/music"});
    audio = webAudio.get();
    engine::AudioEngine::install(std::move(webAudio));
    engine::Director::instance().setFrameSize(frameSize);

    app = createGameApplication();
    app->applicationDidFinishLaunching();
    replays = std::make_unique<replay::ReplayHub>(
        input.getRouter(), replay::ReplayHub::Config{kReplayFolder, true, true, [] { syncStore(); }});
    lastTime = emscripten_get_now();
    return true;
}

void WebHost::windowResized() {
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    input.setWindowSize(frameSize, width, height);
}

void WebHost::frame() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                              event.window.event == SDL_WINDOWEVENT_RESIZED))
            windowResized();
        else
            input.handle(event);
    }
    input.readSticks();
    const double now = emscripten_get_now();
    const float dt = float(std::clamp((now - lastTime) / 1000.0, 0.0, 0.25));
    lastTime = now;
    engine::Director& director = engine::Director::instance();
    int pixelWidth = 0, pixelHeight = 0; // the canvas's pixels: more than its CSS size on a high-DPI screen
    renderer->outputSize(pixelWidth, pixelHeight);
    director.setOutputSize(pixelWidth, pixelHeight);
    replays->deliver();
    const float step = replays->step(dt);
    director.step(step);
    replays->stepped(step);
    ++frames;
    renderer->render(director.getDrawList(), frameSize, director.getViewAlignment());
    renderer->present();
    syncIfCommitted();
    watchForMenu();
    if (engine::Application::isQuitRequested()) quit();
}

void WebHost::watchForMenu() {
    if (menuSeen) return;
    GameManagerBase* manager = GameManagerBase::InstanceOrNull();
    if (!manager || manager->GetRunningSceneId() != SCENE_MENU) return;
    menuSeen = true;
    menuShown();
}

void WebHost::laterArrived() {
    if (audio) audio->rescan();
}

void WebHost::trackArrived() {
    if (audio) audio->trackArrived();
}

void WebHost::syncIfCommitted() {
    if (!takeCommitted()) return;
    ++syncsRequested;
    syncStore();
}

void WebHost::leave() {
    if (replays) replays->beforeQuit();
    if (!engine::Application::isQuitRequested() && app) app->applicationQuitRequested();
    syncIfCommitted();
}

void WebHost::handOver() {
    if (replays) replays->beforeQuit();
    if (!engine::Application::isQuitRequested() && app) app->applicationQuitRequested();
    syncIfCommitted();
    emscripten_cancel_main_loop();
    std::printf("gravefield: moved to another tab\n");
}

void WebHost::quit() {
    emscripten_cancel_main_loop();
    std::printf("gravefield: closed\n");
    showClosed();
}

void WebHost::setUpright(bool turned) {
    upright = turned;
    showOrHide();
}

void WebHost::showOrHide() {
    if (pageHidden || upright) {
        input.enterBackground();
    } else if (input.isInBackground()) {
        input.enterForeground();
        lastTime = emscripten_get_now();
    }
    syncIfCommitted();
}

void WebHost::registerPageEvents() {
    emscripten_set_visibilitychange_callback(this, false,
                                             [](int, const EmscriptenVisibilityChangeEvent* e, void* self) {
                                                 auto* host = static_cast<WebHost*>(self);
                                                 host->pageHidden = e->hidden;
                                                 host->showOrHide();
                                                 return EM_FALSE;
                                             });
    emscripten_set_fullscreenchange_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, false,
                                             [](int, const EmscriptenFullscreenChangeEvent* e, void*) {
                                                 engine::Application* app =
                                                     engine::Application::sharedApplication();
                                                 if (auto* l = app ? app->getDesktopInputListener() : nullptr)
                                                     l->onFullscreenStateChanged(e->isFullscreen);
                                                 return EM_FALSE;
                                             });
    // Either may be the only one: a phone's browser may close a tab with pagehide alone.
    emscripten_set_beforeunload_callback(this, [](int, const void*, void* self) -> const char* {
        static_cast<WebHost*>(self)->leave();
        return nullptr; // no question asked
    });
    onPageHide([](void* self) { static_cast<WebHost*>(self)->leave(); }, this);
}

} // namespace host::web

// The page calls this as a phone turns upright or back (shell.html), once the game has started.
extern "C" EMSCRIPTEN_KEEPALIVE void gf_set_upright(int upright) {
    if (host::web::WebHost* host = host::web::WebHost::running()) host->setUpright(upright != 0);
}

// The page calls this when another tab asks for the save (tabs.js); before the game has started there is
// nothing to save.
extern "C" EMSCRIPTEN_KEEPALIVE void gf_hand_over() {
    if (host::web::WebHost* host = host::web::WebHost::running()) host->handOver();
}
