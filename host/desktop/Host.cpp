#include "host/desktop/Host.h"

#include "Game/app/GameApp.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SdlMixerAudio.h"
#include "engine/core/Director.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlatformRegistry.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/ImagePrefetch.h"
#include "engine/resources/ResourceCaches.h"
#include "engine/resources/TextureCache.h"
#include "engine/storage/UserDefault.h"
#include "host/common/replay/ReplayMethods.h"
#include "host/desktop/AppFactory.h"
#include "host/desktop/AudioCapture.h"
#include "host/desktop/ContentScale.h"
#include "host/desktop/DataDir.h"
#include "host/desktop/DataDirLock.h"
#include "host/desktop/Options.h"
#include "host/desktop/PlatformMethods.h"
#include "host/desktop/QuitSignals.h"
#include "host/desktop/ReplayRun.h"
#include "host/desktop/ResourceDir.h"
#include "host/desktop/Runners.h"
#include "host/desktop/Window.h"
#include "host/desktop/WindowDump.h"
#include "host/desktop/WindowPlacement.h"
#include "host/devtools/Autoplay.h"
#include "host/devtools/DumpSections.h"
#include "host/devtools/StageStart.h"
#include "host/devtools/StateDump.h"
#include "host/devtools/TraceFile.h"

#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <filesystem>

namespace host {

namespace {

// Returns the exit code for bad arguments, so a caller can print the message and leave in one
// statement.
int usageError(const std::string& message) {
    std::fprintf(stderr, "gravefield: %s\n\n%s", message.c_str(), usageText());
    return 2;
}

} // namespace

bool setUpStore(const Options& options, DataDirLock* lock) {
    const std::string dir = resolveDataDir(options.dataDir);
    std::string error;
    // Without the folder the store opens in memory and says so itself.
    if (!ensureDirectory(dir, error)) {
        std::fprintf(stderr, "gravefield: cannot create %s: %s\n", dir.c_str(), error.c_str());
    } else if (const DataDirLock::Result held = lock ? lock->acquire(dir, error) : DataDirLock::Result::HELD;
               held == DataDirLock::Result::BUSY || held == DataDirLock::Result::UNUSABLE) {
        std::fprintf(stderr, "gravefield: %s\n", error.c_str());
        return false;
    }
    engine::UserDefault::setStoreFile(dir + "/UserDefault.sqlite");
    return true;
}

namespace {

// The window as it was left, unless the command line gives a size.
std::unique_ptr<Window> openWindow(const Options& options, std::string& error) {
    // The options' size goes in with the call, and the loaded placement is then overruled only
    // when --size was given.
    WindowPlacement placement = loadWindowPlacement(options.width, options.height);
    if (options.sizeGiven) {
        placement.width = options.width;
        placement.height = options.height;
        // A maximized or fullscreen window would not have the size asked for.
        placement.fullscreen = placement.maximized = false;
    }
    return Window::open("Grave Field", placement, error);
}

// The frame is what the window shows at launch (the display's size when it opens fullscreen).
engine::Size frameSize(const Options& options, const Window* window) {
    if (options.frameWidth > 0) return engine::Size(float(options.frameWidth), float(options.frameHeight));
    if (!window) return engine::Size(float(options.width), float(options.height));
    int w = 0, h = 0;
    window->size(w, h);
    return engine::Size(float(w), float(h));
}

} // namespace

void setUpResources(const Options& options) {
    engine::FileUtils::instance().setResourceRoot(options.assetsDir.empty() ? findResourceDir()
                                                                            : options.assetsDir);
}

void setUpEngine(const Options& options, UrlOpener opener, const Window* window) {
    setUpResources(options);
    if (options.seed) engine::Application::setLaunchSeedOverride(*options.seed);
    registerDesktopMethods(std::move(opener), !options.headless);
    if (options.headless)
        engine::AudioEngine::install(std::make_unique<engine::NullAudioEngine>());
    else
        engine::AudioEngine::install(engine::SdlMixerAudio::openOrNull());
    engine::Director::instance().setFrameSize(frameSize(options, window));
}

std::unique_ptr<engine::Application> launchApplication(const Options& options) {
    std::unique_ptr<engine::Application> app = createApplication(options.gallery);
    app->applicationDidFinishLaunching();
    // The gallery has no game to enter, so the starts and autoplay are passed over with it.
    // Without --start-wave the wave is 1: --start-stage 2 alone schedules stage 2, wave 1.
    if (options.startStage && !options.gallery)
        scheduleStageStart(*options.startStage, options.startWave.value_or(1));
    if (options.continueGame && !options.gallery) scheduleContinue();
    if (options.autoplay && !options.gallery)
        setAutoplayDriver(autoplay::MakeAutoplayDriver(engine::Application::getLaunchSeed()));
    return app;
}

namespace {

// Everything goes before SDL does, textures before the renderer, so LeakSanitizer sees a clean exit.
void shutDown(std::unique_ptr<engine::Application>& app, std::unique_ptr<Window>& window) {
    engine::TextureCache::instance().setUploader(nullptr);
    engine::Director::instance().end();
    app.reset();
    engine::purgeCaches();
    engine::UserDefault::destroyInstance();
    engine::AudioEngine::install(std::make_unique<engine::NullAudioEngine>());
    engine::PlatformRegistry::unregisterAll();
    window.reset();
    SDL_Quit();
}

// The start's pictures decode on worker threads (GameApp::PrefetchStart) from just after SDL's video starts
// (which may fork to launch a D-Bus session bus: a fork would wait for the workers): the window, its GL
// context and the renderer open meanwhile on this thread, then the loading scene and Init take what is
// decoded. Whatever nobody took is waited for and dropped on every way out.
class StartPrefetch {
public:
    explicit StartPrefetch(const Options& options) {
        setUpResources(options);
        if (!options.gallery) GameApp::PrefetchStart();
    }
    ~StartPrefetch() { engine::ImagePrefetch::instance().clear(); }
    StartPrefetch(const StartPrefetch&) = delete;
    StartPrefetch& operator=(const StartPrefetch&) = delete;
};

int run(Options options, Script& script) {
    std::optional<ReplayPlan> plan;
    int planError = 0;
    if (!loadReplayPlan(options, plan, planError)) return planError;
    DataDirLock lock; // held to the end of the run
    if (plan) {
        setTraceFilter([](const char* event) { return std::strcmp(event, "replay") == 0; });
        // A replay stores nothing: its store is the recording's, in memory, and its frame the recording's.
        engine::UserDefault::openInMemory();
        options.frameWidth = plan->recording.frameWidth;
        options.frameHeight = plan->recording.frameHeight;
        if (!options.sizeGiven) {
            options.width = options.frameWidth;
            options.height = options.frameHeight;
            options.sizeGiven = true;
        }
    } else if (!setUpStore(options, &lock)) {
        return 1;
    }
    // The quit signals are ours (QuitSignals), the same in a window as headless.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Headless needs no subsystem at all: the software renderer draws into plain memory.
    if (SDL_Init(options.headless ? 0 : SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "gravefield: cannot start SDL: %s (try --headless)\n", SDL_GetError());
        engine::UserDefault::destroyInstance();
        return 1;
    }
    SetStartContentScale(options); // before the start's pictures are decoded
    const StartPrefetch prefetch(options);
    std::unique_ptr<Window> window;
    if (!options.headless) {
        std::string error;
        window = openWindow(options, error);
        if (!window) {
            std::fprintf(stderr, "gravefield: %s (try --headless)\n", error.c_str());
            engine::UserDefault::destroyInstance();
            SDL_Quit();
            return 1;
        }
    }
    AudioCapture capture; // outlives the mixer, which may be waiting on its pipe as it closes
    if (!options.audioFile.empty()) {
        std::string error;
        if (!capture.open(options.audioFile, error)) {
            std::fprintf(stderr, "gravefield: %s\n", error.c_str());
            engine::UserDefault::destroyInstance();
            SDL_Quit();
            return 1;
        }
    }
    if (window) // from the loading picture on, each texture goes to the device as it is made
        engine::TextureCache::instance().setUploader(
            [&window](engine::Texture2D& texture) { window->getRenderer().deviceTextureFor(texture); });
    setUpEngine(options, options.headless ? UrlOpener(notingSpawner()) : UrlOpener(), window.get());
    if (!options.audioFile.empty()) engine::AudioEngine::install(capture.takeMixer());
    std::unique_ptr<engine::Application> app = launchApplication(options);
    RunResult result = options.headless ? runHeadless(options, script, &capture, plan)
                                        : runWindow(options, script, *window, plan);
    if (window && !plan) {
        window->trackPlacement(); // the frame may have come after the last window event
        saveWindowPlacement(window->getPlacement());
        engine::UserDefault::instance().flush();
    }
    if (!options.dumpFile.empty()) {
        std::string error;
        if (window)
            registerDumpSection("window",
                                [&](nlohmann::json& root) { root["window"] = describeWindow(*window); });
        if (!writeStateDump(options.dumpFile, result.frames, error)) {
            std::fprintf(stderr, "gravefield: %s\n", error.c_str());
            result.exitCode = 1;
        }
        unregisterDumpSection("window");
    }
    if (std::string error; !capture.finish(error)) {
        std::fprintf(stderr, "gravefield: %s\n", error.c_str());
        result.exitCode = 1;
    }
    shutDown(app, window);
    return result.exitCode;
}

} // namespace

int runGravefield(const std::vector<std::string>& args) {
    Options options;
    std::string error;
    if (!parseOptions(args, options, error)) return usageError(error);
    if (options.help) {
        std::fputs(usageText(), stdout);
        return 0;
    }
    if (!options.assetsDir.empty() && !std::filesystem::is_directory(options.assetsDir))
        return usageError("--assets " + options.assetsDir + " is not a folder");
    Script script;
    if (!options.scriptFile.empty() && !script.load(options.scriptFile, error)) {
        std::fprintf(stderr, "gravefield: script %s\n", error.c_str());
        return 2;
    }
    QuitSignals signals; // before the store opens: a signal waits for the frame loop, which quits saved
    TraceFile trace;     // listens until the run has shut down
    if (!options.traceFile.empty() && !trace.open(options.traceFile, error)) {
        std::fprintf(stderr, "gravefield: %s\n", error.c_str());
        return 2;
    }
    const int code = run(options, script);
    if (!trace.close(error)) {
        std::fprintf(stderr, "gravefield: %s\n", error.c_str());
        return code == 0 ? 1 : code;
    }
    return code;
}

} // namespace host
