/*
 * Plays the game by itself through the same router a person's mouse uses. Each frame reads the
 * game into a view, lets the plan choose an intent and the pace decide when it may go, then checks
 * the point against the game's own hit tests before pressing. A tap takes two frames: a press,
 * then a release at the same point, with nothing decided in between.
 */
#include "host/desktop/autoplay/AutoplayDriver.h"

#include "Common/TextButton.h"
#include "Game/app/GameManager.h"
#include "Game/play/PlayLayer.h"
#include "host/desktop/DumpSections.h"
#include "host/desktop/InputRouter.h"
#include "host/desktop/autoplay/WindowPoint.h"

#include <memory>

namespace host::autoplay {

namespace {

const AutoplayDriver* s_running = nullptr; // for the state dump

// The game's own hit tests at the point the touch will arrive: the last word before a tap goes down.
bool Lands(const Intent& intent, engine::Vec2 frame) {
    GameManager* manager = GameManager::Singleton;
    PlayLayer* layer = manager ? manager->GetPlayLayer() : nullptr;
    if (!layer) return false;
    if (layer->IsPauseTouch(frame)) return false; // never on purpose
    switch (intent.tap) {
    // A shot has no button of its own: a touch counts as one when neither the player nor the
    // grenade icon takes it.
    case Tap::FireAtZombie:
    case Tap::FireAtRandom:
        return !layer->IsPlayerTouch(frame) && !layer->IsGrenadeTouch(frame);
    case Tap::Reload:
        return layer->IsPlayerTouch(frame);
    case Tap::Grenade:
        return layer->IsGrenadeTouch(frame);
    case Tap::Resume: {
        TextButton* resume = layer->View().hud.resumeButton;
        return resume && resume->IsPointInside(frame);
    }
    case Tap::DismissTutorial:
    case Tap::LeaveGameOver:
        return true;
    case Tap::None:
        break;
    }
    return false;
}

const DumpSectionRegistrar autoplaySection("autoplay", [](nlohmann::json& root) {
    if (!s_running) return;
    const AutoplayStats& stats = s_running->Stats();
    nlohmann::json taps = nlohmann::json::object();
    for (int k = 1; k < kTapKinds; ++k)
        taps[TapName(Tap(k))] = stats.taps[size_t(k)];
    root["autoplay"] = {{"taps", taps}, {"dropped", stats.dropped}};
});

} // namespace

AutoplayDriver::AutoplayDriver(long seed) : random(seed), plan(random), pace(random) {
    s_running = this;
}

AutoplayDriver::~AutoplayDriver() {
    // A newer driver may have registered since; destroying an older one must not take it out of
    // the dump.
    if (s_running == this) s_running = nullptr;
}

void AutoplayDriver::Frame(InputRouter& input) {
    // Comes before the background check, so a press is released even if the window has gone away
    // meanwhile.
    if (held) {
        input.leftUp(heldAt.x, heldAt.y);
        held = false;
        return;
    }
    if (input.isInBackground()) return; // nobody taps a window in the background
    ReadView(view);
    motion.Track(view);
    const Intent intent = plan.Decide(view);
    if (pace.Ready(intent, view.time)) Press(input, intent);
}

void AutoplayDriver::Press(InputRouter& input, const Intent& intent) {
    const engine::Letterbox& box = input.getLetterbox();
    const engine::Vec2 at = DesignToWindow(intent.point, view.sizeScale, box);
    // Plan and pace are told before the hit test, so a dropped tap counts as made: the next one
    // waits its turn instead of being retried every frame.
    plan.Tapped(intent, view);
    pace.Tapped(view.time);
    if (!Lands(intent, box.toFrame(at.x, at.y))) {
        ++stats.dropped;
        return;
    }
    ++stats.taps[size_t(intent.tap)];
    input.leftDown(at.x, at.y);
    held = true;
    heldAt = at;
}

// Copies of the returned callable share this one driver, and with it the held touch and the random
// state; it lives until the last copy goes.
host::AutoplayDriver MakeAutoplayDriver(long seed) {
    auto driver = std::make_shared<AutoplayDriver>(seed);
    return [driver](InputRouter& input, unsigned long) { driver->Frame(input); };
}

} // namespace host::autoplay
