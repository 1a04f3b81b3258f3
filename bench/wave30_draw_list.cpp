#include "wave30_draw_list.h"

#include "Common/GameManagerBase.h"
#include "Game/app/GameManager.h"
#include "engine/Engine.h"
#include "host/common/Gamepads.h"
#include "host/common/InputRouter.h"
#include "host/desktop/AppFactory.h"
#include "host/desktop/FrameInput.h"
#include "host/desktop/PlatformMethods.h"
#include "host/desktop/Script.h"
#include "host/desktop/StageStart.h"
#include "host/desktop/TraceFile.h"
#include "host/desktop/autoplay/AutoplayDriver.h"
#include "host/desktop/services/LocalGameServices.h"
#include "tests/support/TempFolder.h"

namespace benchsupport {

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr long kSeed = 7;
constexpr int kWarmUpFrames = 600;  // past the loading, the menus and the game's first seconds
constexpr int kWatchedFrames = 900; // the busiest of these is kept

} // namespace

// The program's headless set-up and frame loop, in this process.
struct Wave30DrawList::Session {
    testsupport::TempFolder dataDir{"gf-bench"};
    std::unique_ptr<engine::Application> app;
    host::Script script;
    host::InputRouter router;
    host::Gamepads pads{router, false};
    std::unique_ptr<host::FrameInput> input;
    unsigned long frame = 0;

    void launch() {
        engine::UserDefault::destroyInstance();
        engine::UserDefault::setStoreFile(dataDir.file("UserDefault.sqlite"));
        engine::FileUtils::instance().setResourceRoot(GF_RESOURCE_DIR);
        engine::FileUtils::instance().setSearchPaths({});
        engine::Application::setLaunchSeedOverride(kSeed);
        host::registerPlatformMethods();
        host::LocalGameServices::registerMethods(host::kAppClassName, false);
        engine::AudioEngine::install(std::make_unique<engine::NullAudioEngine>());
        engine::Director::instance().setFrameSize(engine::Size(1280, 720));
        router.setWindowSize(engine::Size(1280, 720), 1280, 720);
        app = host::createApplication(false);
        app->applicationDidFinishLaunching();
        host::scheduleStageStart(1, 30);
        host::setAutoplayDriver(host::autoplay::MakeAutoplayDriver(engine::Application::getLaunchSeed()));
        input = std::make_unique<host::FrameInput>(script, router, pads, true, [](int, int) {});
    }

    void step() {
        host::setTraceFrame(frame);
        input->deliver(frame++);
        engine::Director::instance().step(kStep);
    }

    static bool inGame() {
        return GameManager::Singleton && GameManager::Singleton->GetRunningSceneId() == SCENE_GAME;
    }

    ~Session() {
        host::setAutoplayDriver({});
        input.reset();
        engine::Director::instance().end();
        app.reset();
        engine::purgeCaches();
        engine::UserDefault::destroyInstance();
        engine::PlatformRegistry::unregisterAll();
    }
};

std::unique_ptr<Wave30DrawList> Wave30DrawList::record(std::string& error) {
    std::unique_ptr<Wave30DrawList> out(new Wave30DrawList);
    out->session = std::make_unique<Session>();
    Session& s = *out->session;
    s.launch();
    for (int i = 0; i < kWarmUpFrames; ++i)
        s.step();
    const engine::DrawList& live = engine::Director::instance().getDrawList();
    for (int i = 0; i < kWatchedFrames && Session::inGame(); ++i) {
        s.step();
        if (live.quadCount() > out->recorded.quadCount()) out->recorded = live;
    }
    if (out->recorded.quadCount() == 0) {
        error = "the wave-30 game did not start; build the assets";
        return nullptr;
    }
    return out;
}

Wave30DrawList::~Wave30DrawList() = default;

} // namespace benchsupport
