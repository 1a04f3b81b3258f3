/*
 * Ties the recorder, the library and the watched game to the host's frame loop. Each frame passes
 * through deliver, step and stepped: a watched game gets its input and step from its source,
 * otherwise the player's input and step go to the recorder. A recording begins from the game start
 * listener and is kept when the game scene is left. With no input in the menu for long enough, a
 * demo starts by itself. A recording given to playOnce runs under its own rules: input cannot end
 * it, and its end only sets a flag.
 */
#include "host/common/replay/ReplayHub.h"

#include "Common/GamepadInput.h"
#include "Common/KeyCodes.h"
#include "Common/Trace.h"
#include "Game/app/GameManager.h"
#include "Game/play/PlayLayer.h"
#include "engine/core/Director.h"
#include "host/common/InputRouter.h"

#include <ctime>
#include <nlohmann/json.hpp>

namespace host::replay {

namespace {

ReplayHub* s_current = nullptr;

int runningScene() {
    GameManager* manager = GameManager::InstanceOrNull();
    return manager ? manager->GetRunningSceneId() : -1;
}

bool isPress(const InputEvent& e) {
    switch (e.kind) {
    case EventKind::TOUCH_BEGAN:
    case EventKind::RIGHT_DOWN:
    case EventKind::KEY_DOWN:
    case EventKind::PAD_DOWN:
        return true;
    case EventKind::PAD_STICK:
        // Compares squares: the stick counts once it leans more than 0.5. A lean of 0.4, 0.4 gives
        // 0.32 and counts.
        return e.x * e.x + e.y * e.y > 0.25f;
    default:
        return false;
    }
}

// Escape, a click, or B leaves a watched game; a demo ends at any press or motion.
bool leavesWatch(const InputEvent& e, bool demo) {
    if (e.kind == EventKind::BACKGROUND) return true;
    if (demo) return isPress(e) || e.kind == EventKind::MOUSE_MOVED;
    return e.kind == EventKind::TOUCH_BEGAN || (e.kind == EventKind::KEY_DOWN && e.code == kKeyEscape) ||
           (e.kind == EventKind::PAD_DOWN && e.code == GAMEPAD_BUTTON_B);
}

void traceRecordingStarted(const GameStart& start) {
    if (Trace::IsOn())
        Trace::Emit("recording", nlohmann::ordered_json{{"what", "started"}, {"stage", start.stage}});
}

} // namespace

ReplayHub::ReplayHub(InputRouter& router, Config config) : router(router), config(std::move(config)) {
    // The parameter of the same name has been moved from, so this-> is needed to reach the member.
    if (!this->config.folder.empty()) library = std::make_unique<ReplayLibrary>(this->config.folder);
    router.setTap(this);
    SetGameStartListener([this](const GameStart& start) { gameStarting(start); });
    s_current = this;
}

ReplayHub::~ReplayHub() {
    // The watched game ends while the tap and the listener are still set; both point at this
    // object and are cleared before it goes.
    if (watching) once ? watching->drop() : watching->leave();
    watching.reset();
    SetGameStartListener(nullptr);
    router.setTap(nullptr);
    if (s_current == this) s_current = nullptr;
}

ReplayHub* ReplayHub::current() {
    return s_current;
}

void ReplayHub::gameStarting(const GameStart& start) {
    // A watched game starts as the recorded one did; a game left through QUIT goes on from memory, which no
    // recording holds.
    if (watching || once || !config.record || !library || start.live) return;
    const engine::Size frame = engine::Director::instance().getFrameSize();
    recorder.begin(start, int(frame.width), int(frame.height), inStep);
    traceRecordingStarted(start);
}

bool ReplayHub::admit(const InputEvent& e) {
    if (!once && (isPress(e) || e.kind == EventKind::MOUSE_MOVED)) idle = 0;
    // With nothing watched all input passes. While a recording is played once everything is held
    // back, and no key ends it.
    if (!watching || once) return !watching;
    if (leavesWatch(e, watching->isDemo())) leaveWatch();
    // The press that ends a watch is swallowed too, so it does not also act on the menu.
    return false;
}

void ReplayHub::delivered(const InputEvent& e) {
    if (!watching) recorder.event(e);
}

void ReplayHub::deliver() {
    if (!watching) return;
    ReplaySource& source = watching->getSource();
    if (!source.hasStarted()) {
        // Concerns games from playOnce, as the other ways to watch start theirs at once. It waits,
        // frame after frame, until the menu runs and no scene change is pending.
        if (runningScene() != SCENE_MENU || engine::Director::instance().getPendingScene()) return;
        if (!watching->start(router)) {
            std::fprintf(stderr, "replay: %s: the recorded game cannot start\n", watching->getId().c_str());
            watching.reset();
            onceFinished = once;
        }
        // The frame a game starts in gets no recorded input; delivery begins with the next one.
        return;
    }
    if (!once && watching->atEnd()) return leaveWatch();
    if (demoPlayer && demoPlayer->over(engine::Director::instance().getAnimationInterval()))
        return leaveWatch();
    source.deliver(router);
    if (demoPlayer) demoPlayer->frame(router);
}

float ReplayHub::step(float own) {
    // Stays set until stepped, so gameStarting can tell a start made by the step from one made by
    // input.
    inStep = true;
    if (!watching) return own;
    return watching->getSource().step().value_or(own);
}

void ReplayHub::stepped(float dt) {
    inStep = false;
    if (watching) {
        watching->getSource().stepped();
        if (once && watching->getSource().done()) onceFinished = true;
        return;
    }
    // Before the scene is checked, so the frame that leaves the game is still part of the
    // recording.
    recorder.stepped(dt);
    if (recorder.isRecording() && runningScene() != SCENE_GAME) keepRecording();
    followAttract(dt);
}

void ReplayHub::keepRecording() {
    Recording rec = recorder.finish(std::int64_t(std::time(nullptr)));
    // A game left before its first full frame is dropped, though finish has already ended the
    // recording.
    if (rec.frames.empty() || !library) return;
    std::string error;
    if (library->keep(rec, error).empty())
        std::fprintf(stderr, "replay: the game was not kept: %s\n", error.c_str());
    else if (config.kept)
        config.kept();
}

void ReplayHub::followAttract(float dt) {
    if (!config.attract || !library || runningScene() != SCENE_MENU) {
        // Time outside the menu does not count: coming back to it starts the wait anew.
        idle = 0;
        return;
    }
    idle += dt;
    if (idle < kAttractSeconds) return;
    // Reset before the tests below, so a demo that cannot start is tried again only after another
    // full wait.
    idle = 0;
    // The player's game left through QUIT waits to be continued: a demo would take its place.
    PlayLayer* layer = GameManager::Instance()->GetPlayLayer();
    if (layer && layer->IsSomeGameInProgress()) return;
    const std::vector<LibraryEntry> best = library->best();
    // The best game comes first; the autoplayer steps in when there is none or it cannot be
    // watched, for instance after a change of frame size.
    if (best.empty() || !watch(best.front().id, true)) watchAutoplayedDemo();
}

bool ReplayHub::watchAutoplayedDemo() {
    if (watching || runningScene() != SCENE_MENU) return false;
    const engine::Size frame = engine::Director::instance().getFrameSize();
    Recording demo = MakeDemo(int(frame.width), int(frame.height));
    // The seed is taken from demo before the next line moves it away.
    demoPlayer = std::make_unique<DemoPlayer>(DemoSeed(demo));
    watching = std::make_unique<Watching>(std::move(demo), "demo", true);
    if (watching->start(router)) return true;
    watching.reset();
    demoPlayer.reset();
    return false;
}

void ReplayHub::beforeQuit() {
    if (watching && !once) leaveWatch();
    if (recorder.isRecording()) keepRecording();
}

void ReplayHub::playOnce(Recording recording, std::string id) {
    // Nothing starts here: deliver does that once the menu is up.
    once = true;
    watching = std::make_unique<Watching>(std::move(recording), std::move(id), false);
}

bool ReplayHub::watch(const std::string& id, bool demo) {
    if (watching || !library || runningScene() != SCENE_MENU) return false;
    Recording rec;
    const Decoded status = library->load(id, rec);
    if (status.status != DecodeStatus::OK) {
        std::fprintf(stderr, "replay: %s: %s\n", id.c_str(), status.error.c_str());
        return false;
    }
    const engine::Size frame = engine::Director::instance().getFrameSize();
    // The field's shape is the frame's: another one would play another game.
    if (rec.frameWidth != int(frame.width) || rec.frameHeight != int(frame.height)) {
        std::fprintf(stderr, "replay: %s: recorded at %dx%d, this window's game is %dx%d\n", id.c_str(),
                     rec.frameWidth, rec.frameHeight, int(frame.width), int(frame.height));
        return false;
    }
    // Must come before the start, because finish reads the score and wave of the live game, which
    // the watched one replaces.
    if (recorder.isRecording()) keepRecording();
    watching = std::make_unique<Watching>(std::move(rec), id, demo);
    if (watching->start(router)) return true;
    watching.reset();
    return false;
}

void ReplayHub::leaveWatch() {
    if (!watching) return;
    watching->leave();
    watching.reset();
    demoPlayer.reset();
    idle = 0;
}

const ReplaySource* ReplayHub::played() const {
    return watching ? &watching->getSource() : nullptr;
}

const std::string& ReplayHub::watchedId() const {
    // Static, so that the returned reference stays valid when nothing is watched.
    static const std::string none;
    return watching ? watching->getId() : none;
}

std::string ReplayHub::bestGamesJson() const {
    nlohmann::json games = nlohmann::json::array();
    if (library)
        for (const LibraryEntry& e : library->best()) {
            if (games.size() == ReplayLibrary::kBest) break;
            games.push_back({{"id", e.id},
                             {"score", e.summary.score},
                             {"wave", e.summary.wave},
                             {"stage", e.summary.stage},
                             {"date", dateOf(e.summary.time)}});
        }
    return games.dump();
}

} // namespace host::replay
