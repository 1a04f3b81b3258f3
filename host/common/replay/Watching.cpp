/*
 * Plays one recording inside the running program and then restores the menus. start() saves the
 * random state and the menus' focus mark, marks the watch active and lets the source start the
 * game. leave() puts things back, while drop() ends the watch without doing so. `active` guards
 * both, so a second call, or destruction after either, does nothing more.
 */
#include "host/common/replay/Watching.h"

#include "Common/GameScene.h"
#include "Common/MenuFocus.h"
#include "Common/MenuScene.h"
#include "Common/Trace.h"
#include "Game/app/GameManager.h"
#include "Game/play/PlayLayer.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/scene/LabelBMFont.h"
#include "host/common/replay/GameState.h"
#include "host/common/replay/RandomState.h"

#include <nlohmann/json.hpp>

namespace host::replay {

namespace {

constexpr const char* kFont = "font.fnt";
constexpr int kCaptionZ = 10000;

// `end` is null when a watch starts; at its finish it adds the outcome, with divergedAt only if a
// checksum differed.
void traceReplay(const char* what, const std::string& id, bool demo, const ReplaySource* end) {
    if (!Trace::IsOn()) return;
    nlohmann::ordered_json fields{{"what", what}, {"id", id}, {"demo", demo}};
    if (end) {
        fields["reproduced"] = end->reproduced();
        fields["frames"] = end->gameFrame();
        if (end->divergedAt()) fields["divergedAt"] = end->divergedAt();
    }
    Trace::Emit("replay", fields);
}

} // namespace

Watching::Watching(Recording recording, std::string id, bool demo)
    : source(std::move(recording)), id(std::move(id)), demo(demo) {}

Watching::~Watching() {
    leave();
}

bool Watching::start(InputRouter& router) {
    GameManager* manager = GameManager::InstanceOrNull();
    if (!manager || manager->GetRunningSceneId() != SCENE_MENU) return false;
    randomBefore = readRandomState();
    focusShown = MenuFocus::IsShown();
    // Set before the delivery: leave() does nothing on an inactive watch, and a failed start has
    // to be undone.
    active = true;
    traceReplay("start", id, demo, nullptr);
    if (!source.deliver(router)) {
        leave();
        return false;
    }
    showCaption();
    return true;
}

bool Watching::atEnd() const {
    const Recording& rec = source.recording();
    // gameFrame() is `next` + 1, so with 100 recorded frames this turns true at `next` 99, while
    // the last frame is still unplayed.
    return source.hasStarted() && source.gameFrame() >= rec.frames.size();
}

void Watching::showCaption() {
    GameScene* scene = GameManager::Instance()->GetGameScene();
    engine::LabelBMFont* label = engine::LabelBMFont::create(demo ? "DEMO" : "REPLAY", kFont);
    if (!scene || !label) return;
    const engine::Rect visible = engine::Director::instance().getVisibleRect();
    // Sizes follow the frame's height: at 768 the scale is 0.6 and the offset from the top 100, at
    // 1536 they are 1.2 and 200.
    const float scale = engine::Director::instance().getFrameSize().height / 768.0f * 0.6f;
    label->setScale(scale);
    label->setAnchorPoint(engine::Vec2(0.5f, 1));
    // Under the score's panel at the top centre.
    const float unit = engine::Director::instance().getFrameSize().height / 768.0f;
    label->setPosition(engine::Vec2(visible.origin.x + visible.size.width / 2,
                                    visible.origin.y + visible.size.height - 100 * unit));
    scene->addChild(label, kCaptionZ);
    caption = label;
    // The extra reference keeps the pointer valid until drop(), even if the scene lets go of its
    // children first.
    caption->retain();
}

void Watching::drop() {
    if (!active) return;
    active = false;
    traceReplay("end", id, demo, &source);
    if (caption) {
        caption->removeFromParentAndCleanup(true);
        caption->release();
        caption = nullptr;
    }
}

void Watching::leave() {
    if (!active) return;
    drop();
    // The sandbox goes before ReloadRecord(), which has to read the real store.
    engine::UserDefault::removeSandbox();
    GameManager* manager = GameManager::InstanceOrNull();
    if (!manager) return;
    if (PlayLayer* layer = manager->GetPlayLayer()) layer->AbandonGame();
    manager->ReloadRecord();
    writeRandomState(randomBefore);
    MenuFocus::SetShown(focusShown);
    // Not RunSceneWithId: the menu scene's start would show its first panel.
    Trace::OnSceneChange(SCENE_MENU);
    engine::AudioEngine::instance().stopBackgroundMusic(true);
    manager->PlayMenuMusic();
    engine::Director::instance().replaceScene(manager->GetMenuScene());
}

} // namespace host::replay
