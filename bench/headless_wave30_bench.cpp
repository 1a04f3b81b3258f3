// BM_HeadlessWave30: headless frames per second of a game at wave 30 played by --autoplay, the way
// `gravefield --headless --autoplay --start-stage 1 --start-wave 30` runs it: the null audio backend,
// the autoplay driver's taps through the input router, then the director's frame (actions, updates, the
// draw list). `step_us` is the director's frame alone, `autoplay_us` the input before it (the autoplay
// driver reading the field and tapping), so that a slower game and a slower driver show apart. Headless runs
// fill pixels only for the frames they capture, and this run captures none, so nothing consumes the draw
// list: the null renderer.
//
// Every timed iteration is one frame. When the autoplayer loses and the game goes back to the menus, the
// next game starts at wave 30 again, as --start-stage starts one, so the run stays at wave 30.
#include "alloc_counter.h"
#include "autoplay_game.h"

#include "Common/GameManagerBase.h"
#include "Game/app/GameManager.h"
#include "Game/play/PlayLayer.h"
#include "engine/actions/Action.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/UserDefault.h"
#include "host/devtools/StageStart.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr int kStage = 1, kWave = 30;
constexpr long kSeed = 7;
constexpr int kWarmUpFrames = 600; // past the loading, the menus and the first game's tutorial

// The program's headless set-up and frame loop, in this process.
class AutoplaySession {
public:
    bool Launch(std::string& error) {
        game = std::make_unique<benchsupport::AutoplayGame>(kStage, kWave, kSeed);
        for (int i = 0; i < kWarmUpFrames; ++i)
            Frame();
        if (SceneId() != SCENE_GAME) {
            error = "the wave-30 game did not start; build the assets";
            return false;
        }
        return true;
    }

    // One frame as the headless runner makes it; a game that ended is followed by a new one at wave 30.
    // The input (the autoplay driver's look at the screen and its taps) and the game's step are timed apart.
    void Frame() {
        const auto start = Clock::now();
        game->deliverInput(frame);
        const auto delivered = Clock::now();
        engine::Director::instance().step(kStep);
        const auto stepped = Clock::now();
        tally.inputSeconds += std::chrono::duration<double>(delivered - start).count();
        tally.stepSeconds += std::chrono::duration<double>(stepped - delivered).count();
        ++frame;
        const int scene = SceneId();
        if (scene == SCENE_GAME) {
            ++tally.gameFrames;
            NoteWave();
        }
        if (lastScene == SCENE_GAME && scene == SCENE_MENU) {
            host::scheduleStageStart(kStage, kWave);
            ++tally.gamesEnded;
        }
        lastScene = scene;
    }

    // The waves played, so that the figure is known to be of wave 30 (the game-over screen shows 0).
    void NoteWave() {
        PlayLayer* layer = GameManager::Instance()->GetPlayLayer();
        const int wave = layer ? layer->View().counters.wave : 0;
        if (wave == 0) return;
        tally.lowestWave = std::min(tally.lowestWave, wave);
        tally.highestWave = std::max(tally.highestWave, wave);
    }

    static int SceneId() { return benchsupport::AutoplayGame::sceneId(); }

    using Clock = std::chrono::steady_clock;
    struct Tally {
        double inputSeconds = 0, stepSeconds = 0;
        unsigned long gameFrames = 0;
        int gamesEnded = 0;
        int lowestWave = INT_MAX, highestWave = 0;
    } tally;

private:
    std::unique_ptr<benchsupport::AutoplayGame> game;
    unsigned long frame = 0;
    int lastScene = SCENE_LOADING;
};

void BM_HeadlessWave30(benchmark::State& state) {
    std::string error;
    auto session = std::make_unique<AutoplaySession>();
    if (!session->Launch(error)) return state.SkipWithError(error.c_str());
    session->tally = {};
    const uint64_t allocationsBefore = benchsupport::allocationCount();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        session->Frame();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double frames = double(state.iterations());
    state.counters["fps"] = frames / seconds;
    state.counters["step_us"] = 1e6 * session->tally.stepSeconds / frames;      // the game's frame
    state.counters["autoplay_us"] = 1e6 * session->tally.inputSeconds / frames; // the driver and its taps
    const AutoplaySession::Tally& tally = session->tally;
    state.counters["game_frames"] = double(tally.gameFrames) / frames; // the rest: menus between games
    state.counters["games_ended"] = tally.gamesEnded;
    state.counters["wave_min"] = tally.lowestWave;
    state.counters["wave_max"] = tally.highestWave;
    state.counters["allocs_per_frame"] = double(benchsupport::allocationCount() - allocationsBefore) / frames;
}
// Several minutes of play, so that the figure covers the wave's whole course and a few games.
BENCHMARK(BM_HeadlessWave30)->Iterations(20000)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace
