/*
 * On a frame with no tap held, the driver reads the game into `view`, lets `motion` add the
 * zombies' speeds, has `plan` choose an intent and asks `pace` whether the moment has come.
 * `Press` then turns the chosen point into window pixels and puts the button down only if the
 * game's own hit tests agree. The next `Frame` call releases it and does nothing else, so taps
 * never overlap. `Frame` therefore has to keep being called after a press, or the button stays
 * down.
 */
#include "host/common/autoplay/AutoplayDriver.h"

#include "Common/MenuItem.h"
#include "Common/MenuScene.h"
#include "Common/TextButton.h"
#include "Game/app/GameManager.h"
#include "Game/menus/MainMenuLayer.h"
#include "Game/menus/SelectStageMenuLayer.h"
#include "Game/play/PlayLayer.h"
#include "engine/core/Director.h"
#include "host/common/InputRouter.h"
#include "host/common/autoplay/WindowPoint.h"

namespace host::autoplay {

namespace {

const AutoplayDriver* s_running = nullptr; // for the state dump

// The point is taken into the item's own space, where its rectangle starts at (0, 0). Hidden items
// are ruled out first, since the rectangle alone would still match.
bool OnItem(MenuItem* item, engine::Vec2 frame) {
    if (!item || !item->isVisible()) return false;
    const engine::Vec2 local = item->convertToNodeSpace(frame);
    return engine::Rect(engine::Vec2(0, 0), item->getContentSize()).containsPoint(local);
}

// The back button wins over a stage it may overlap, and stage numbers outside 1 to 3 land nowhere.
bool StageLands(SelectStageMenuLayer& layer, int stage, engine::Vec2 frame) {
    if (layer.IsBackTouch(frame) || layer.IsMusicsShown()) return false;
    switch (stage) {
    case 1:
        return layer.IsSelectStage1Touch(frame);
    case 2:
        return layer.IsSelectStage2Touch(frame);
    case 3:
        return layer.IsSelectStage3Touch(frame);
    default:
        return false;
    }
}

// The menus' own hit tests: nothing but PLAY, YES or the chosen stage counts.
bool MenuLands(const Intent& intent, engine::Vec2 frame) {
    GameManager* manager = GameManager::InstanceOrNull();
    MenuScene* scene = manager ? manager->GetMenuScene() : nullptr;
    if (!scene) return false;
    MenuLayer* shown = scene->GetMenuLayer(scene->GetCurrentMenu());
    // A cast of a null menu gives null, so with no menu shown both branches are passed over and
    // the answer is false.
    if (auto* main = dynamic_cast<MainMenuLayer*>(shown)) {
        if (OnItem(main->quitItem, frame) || OnItem(main->optionsItem, frame)) return false;
        // The panel has to match as well: a PLAY tap is refused while the continue question is up,
        // even if the point lies on the item.
        if (intent.tap == Tap::Play) return main->GetPanel() == PANEL_MAIN && OnItem(main->playItem, frame);
        if (intent.tap == Tap::Continue)
            return main->GetPanel() == PANEL_CONTINUE && main->yesButton &&
                   main->yesButton->IsPointInside(frame);
    }
    if (auto* select = dynamic_cast<SelectStageMenuLayer*>(shown); select && intent.tap == Tap::SelectStage)
        return StageLands(*select, int(intent.target), frame);
    return false;
}

// The game's own hit tests at the point the touch will arrive: the last word before a tap goes down.
bool Lands(const Intent& intent, engine::Vec2 frame) {
    // Menu taps are settled before the play layer is looked up, because they must work without
    // one.
    if (intent.tap == Tap::Play || intent.tap == Tap::Continue || intent.tap == Tap::SelectStage)
        return MenuLands(intent, frame);
    GameManager* manager = GameManager::InstanceOrNull();
    PlayLayer* layer = manager ? manager->GetPlayLayer() : nullptr;
    if (!layer) return false;
    if (layer->IsPauseTouch(frame)) return false; // never on purpose
    switch (intent.tap) {
    case Tap::FireAtZombie:
    case Tap::FireAtRandom:
        // A touch on the player reloads and one on the grenade throws it, so a shot aimed there
        // would do something else.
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
    case Tap::Play:
    case Tap::Continue:
    case Tap::SelectStage:
        break;
    }
    return false;
}

} // namespace

// `plan` and `pace` are built from `random`, which therefore has to stay declared before them in
// the class.
AutoplayDriver::AutoplayDriver(long seed) : random(seed), plan(random), pace(random) {
    s_running = this;
}

AutoplayDriver::~AutoplayDriver() {
    // If a second driver has been made since, it is the one running, and the end of the first must
    // not clear it.
    if (s_running == this) s_running = nullptr;
}

void AutoplayDriver::Frame(InputRouter& input) {
    // Comes before the background test, so a press is released wherever the window is by then.
    if (held) {
        input.leftUp(heldAt.x, heldAt.y);
        held = false;
        return;
    }
    // The pace's clock runs through the menus and the games alike.
    clock += float(engine::Director::instance().getAnimationInterval());
    if (input.isInBackground()) return; // nobody taps a window in the background
    ReadView(view);
    // Has to stand between reading and deciding: it works on the fresh view and writes the speeds
    // the plan may use.
    motion.Track(view);
    const Intent intent = plan.Decide(view);
    if (pace.Ready(intent, clock)) Press(input, intent);
}

void AutoplayDriver::Press(InputRouter& input, const Intent& intent) {
    const engine::Letterbox& box = input.getLetterbox();
    const engine::Vec2 at = DesignToWindow(intent.point, view.sizeScale, box);
    // Both are told before the hit test, so a dropped tap counts as made for them too.
    plan.Tapped(intent, view);
    pace.Tapped(clock);
    // The window point is turned back into frame pixels, as `leftDown` will do, so the test sees
    // the point the game will get.
    if (!Lands(intent, box.toFrame(at.x, at.y))) {
        ++stats.dropped;
        return;
    }
    ++stats.taps[size_t(intent.tap)];
    input.leftDown(at.x, at.y);
    held = true;
    heldAt = at;
}

const AutoplayDriver* AutoplayDriver::Running() {
    return s_running;
}

} // namespace host::autoplay
