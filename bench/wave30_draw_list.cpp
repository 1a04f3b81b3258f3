#include "wave30_draw_list.h"

#include "autoplay_game.h"

#include "Common/GameManagerBase.h"
#include "engine/actions/Action.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/core/Ref.h"
#include "engine/render/DrawList.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/Node.h"
#include "engine/storage/UserDefault.h"

namespace benchsupport {

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr long kSeed = 7;
constexpr int kWarmUpFrames = 600;  // past the loading, the menus and the game's first seconds
constexpr int kWatchedFrames = 900; // the busiest of these is kept

} // namespace

// The game at wave 30, played by autoplay, stepped as the headless runner steps it.
struct Wave30DrawList::Session {
    AutoplayGame game{1, 30, kSeed};
    unsigned long frame = 0;

    void step() {
        game.deliverInput(frame++);
        engine::Director::instance().step(kStep);
    }
};

std::unique_ptr<Wave30DrawList> Wave30DrawList::record(std::string& error) {
    std::unique_ptr<Wave30DrawList> out(new Wave30DrawList);
    out->session = std::make_unique<Session>();
    Session& s = *out->session;
    for (int i = 0; i < kWarmUpFrames; ++i)
        s.step();
    const engine::DrawList& live = engine::Director::instance().getDrawList();
    for (int i = 0; i < kWatchedFrames && AutoplayGame::sceneId() == SCENE_GAME; ++i) {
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
