/*
 * Gathers the parts of the game's state that a recording needs and starts a game again from them.
 * A start installs the recording's store first, because the manager's record is reloaded from it,
 * and writes the random state only after a game in progress is abandoned, so that nothing done
 * before can shift the sequence. A game that was started by a frame's step goes through a one-shot
 * scheduled object instead. Settling, at the end of the start frame, puts the random state and the
 * button timers where they stood in the recording.
 */
#include "host/common/replay/GameState.h"

#include "Common/TextButton.h"
#include "Game/app/ContinueGame.h"
#include "Game/app/GameManager.h"
#include "Game/app/StartNewGame.h"
#include "Game/play/PlayLayer.h"
#include "engine/core/Director.h"
#include "engine/core/Ref.h"
#include "engine/core/Scheduler.h"
#include "host/common/replay/RandomState.h"

#include <climits>

namespace host::replay {

namespace {

PlayLayer* playLayer() {
    GameManager* manager = GameManager::InstanceOrNull();
    return manager ? manager->GetPlayLayer() : nullptr;
}

// Takes the four bytes of v lowest first, in FNV-1a steps: 0x0102 goes in as 02, 01, 00, 00.
std::uint32_t mix(std::uint32_t h, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        h = (h ^ ((v >> (8 * i)) & 0xff)) * 16777619u;
    return h;
}

} // namespace

int currentScore() {
    PlayLayer* layer = playLayer();
    return layer ? layer->View().counters.score : 0;
}

int currentWave() {
    PlayLayer* layer = playLayer();
    return layer ? layer->View().counters.wave : 0;
}

std::uint32_t gameChecksum() {
    std::uint32_t h = 2166136261u;
    for (std::uint16_t w : readRandomState())
        h = mix(h, w);
    // Without a play layer the sum covers the random words alone.
    if (PlayLayer* layer = playLayer()) {
        h = mix(h, std::uint32_t(layer->View().counters.score));
        h = mix(h, std::uint32_t(layer->View().counters.wave));
        h = mix(h, std::uint32_t(layer->GetLiveZombiesCount()));
    }
    return h;
}

std::map<std::string, engine::UserDefault::Value> storeSnapshot() {
    std::map<std::string, engine::UserDefault::Value> values;
    // rfind from position 0 is a prefix test: "WindowX" is left out, "MyWindow" is kept.
    for (const auto& [key, value] : engine::UserDefault::instance().entries())
        if (key.rfind("Window", 0) != 0) values.emplace(key, value);
    return values;
}

bool startRecordedGame(const Recording& rec) {
    PlayLayer* layer = playLayer();
    // Tested before the sandbox goes in, so this failure leaves the store as it was.
    if (!layer) return false;
    engine::UserDefault::installSandbox(rec.store);
    GameManager::Instance()->ReloadRecord();
    // A game of the player's left through QUIT is not the one recorded.
    if (layer->IsSomeGameInProgress()) layer->AbandonGame();
    layer->SetPlayTime(rec.playTime);
    writeRandomState(rec.randomBefore);
    if (rec.continued) return ContinueGame();
    layer->SetFirstWaveOfNextGame(rec.firstWave);
    return StartNewGame(rec.summary.stage);
}

namespace {

// Once, after every other update of the frame, as the developer's start ran.
class StepStarter : public engine::Ref, public engine::Updatable {
public:
    StepStarter(const Recording& rec, std::function<void()> failed) : rec(rec), failed(std::move(failed)) {}
    void update(float) override {
        if (!startRecordedGame(rec) && failed) failed();
        engine::Director::instance().getScheduler().unscheduleUpdate(this); // may release the last reference
    }

private:
    // A reference, not a copy: the recording must stay alive until the coming step has run update.
    const Recording& rec;
    std::function<void()> failed;
};

} // namespace

bool startRecordedGameAsRecorded(const Recording& rec, std::function<void()> failed) {
    if (!rec.startedInStep) return startRecordedGame(rec);
    if (!playLayer()) return false;
    auto* starter = new StepStarter(rec, std::move(failed));
    engine::Director::instance().getScheduler().scheduleUpdate(starter, starter, INT_MAX, false);
    // Gives up the creator's reference, so that unscheduling in update can free the object.
    starter->release();
    return true;
}

void settleRecordedStart(const Recording& rec) {
    if (rec.demo) return;
    writeRandomState(rec.randomAfter);
    TextButton::SetAllTimers(rec.buttonTimers);
}

} // namespace host::replay
