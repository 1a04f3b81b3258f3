// Bytes as a --script file. What parses is played for 300 headless frames (enough to tap a first game's
// tutorial away after its 3 s) through the program's own set-up, launch and frame loop: from launch or,
// when a comment line says "# start-stage N" (N 1-3), on that stage as --start-stage N would. Each input
// gets a fresh store and game on a fixed seed, so a failing input replays alone; the loaded pictures stay
// between inputs. Everything written goes to one temporary folder, removed at exit; links never open.
#include "engine/actions/ActionManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/core/Ref.h"
#include "engine/core/Scheduler.h"
#include "engine/platform/Application.h"
#include "engine/resources/AssetLog.h"
#include "engine/resources/BMFont.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"
#include "engine/storage/UserDefault.h"
#include "host/common/services/LocalGameServices.h"
#include "host/desktop/Host.h"
#include "host/desktop/Runners.h"
#include "host/devtools/Script.h"
#include "host/devtools/StateDump.h"
#include "tests/support/TempFolder.h"

#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr unsigned long kFrames = 300;

// Made on the first call (LLVMFuzzerInitialize), removed at exit after CloseStore.
const std::filesystem::path& DataDir() {
    static const testsupport::TempFolder dir("gf-fuzz-script");
    return dir.path();
}

host::Options BaseOptions() {
    host::Options options;
    options.headless = true;
    options.frames = kFrames;
    options.seed = 1;
    options.dataDir = DataDir().string();
    return options;
}

// The stage of the first "# start-stage N" line, if any.
std::optional<int> StartStage(std::string_view text) {
    constexpr std::string_view kMark = "# start-stage ";
    for (size_t at = text.find(kMark); at != std::string_view::npos; at = text.find(kMark, at + 1)) {
        if (at > 0 && text[at - 1] != '\n') continue;
        const size_t digit = at + kMark.size();
        if (digit < text.size() && text[digit] >= '1' && text[digit] <= '3') return text[digit] - '0';
    }
    return std::nullopt;
}

// At exit the caches may already be gone (statics made after this was registered go first): only the store
// is closed, before the folder goes.
void CloseStore() {
    engine::UserDefault::destroyInstance();
}

// A new store file, a clean audio record and no quit left over from the input before.
void FreshRun() {
    engine::UserDefault::destroyInstance();
    std::error_code ignored;
    std::filesystem::remove(DataDir() / "UserDefault.sqlite", ignored);
    host::setUpStore(BaseOptions());
    engine::AudioEngine::install(std::make_unique<engine::NullAudioEngine>());
    engine::Application::clearQuitRequest();
    host::LocalGameServices::resetSession();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (SDL_Init(0) != 0) {
        std::fprintf(stderr, "fuzz_script: no SDL: %s\n", SDL_GetError());
        std::abort();
    }
    const host::Options options = BaseOptions();
    host::setUpStore(options);
    host::setUpEngine(options, host::UrlOpener([](const std::vector<std::string>&) { return true; }));
    std::atexit(CloseStore);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    host::Script script;
    std::string error;
    if (!script.parse(text, error)) return 0;
    host::Options options = BaseOptions();
    options.startStage = StartStage(text);
    FreshRun();
    std::unique_ptr<engine::Application> app = host::launchApplication(options);
    const host::RunResult result = host::runHeadless(options, script);
    // Only a quit ends a run early (a `quit` line, or a tap on the main menu's QUIT), and a run without
    // pictures to take has nothing to fail.
    if (result.exitCode != 0 || (result.frames != kFrames && !engine::Application::isQuitRequested())) {
        std::fprintf(stderr, "fuzz_script: the run ended after %lu frames with exit code %d\n", result.frames,
                     result.exitCode);
        std::abort();
    }
    // The dump reads every part of the game through its views: a broken list or pool shows there.
    host::buildStateDump(result.frames);
    engine::Director::instance().end();
    app.reset();
    return 0;
}
