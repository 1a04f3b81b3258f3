// The play layer's frame loop, play states, pausing and the preparation of a new or restarted game.
#include "Common/AppConfig.h"
#include "Common/Geometry.h"
#include "Common/platform/AdManager.h"
#include "Game/app/GameManager.h"
#include "Game/effects/Blood.h"
#include "Game/effects/BodyExplode.h"
#include "Game/effects/ShotgunFX.h"
#include "Game/effects/ShotgunShell.h"
#include "Game/objects/Bullet.h"
#include "Game/objects/Explosion.h"
#include "Game/objects/Grenade.h"
#include "Game/objects/Item.h"
#include "Game/objects/Molehill.h"
#include "Game/objects/Player.h"
#include "Game/objects/Zombie.h"
#include "Game/objects/ZombieHead.h"
#include "Game/play/PlayLayer.h"
#include "Game/trace/GameTrace.h"
#include "engine/audio/AudioEngine.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace {

// Seconds the field keeps running after the player's death before the statistics come up.
constexpr float kGameOverDelay = 3.0f;
constexpr const char* kStageTextures[] = {"playscreen1.pvr", "playscreen2.pvr", "playscreen3.pvr"};

template <class T> void PauseList(List<T*>& list, bool pause) {
    // The next node is read after the call, so OnGamePaused must not remove its object from the
    // list.
    for (auto it = list.GetHead(); it; it = it->next)
        it->value->OnGamePaused(pause);
}

} // namespace

void PlayLayer::update(float dt) {
    // Caps a long stall, so that one late frame cannot carry the objects and timers too far at
    // once.
    dt = std::min(dt, GameObject::kMaxFrameTime);
    // Stands before the early returns, so the pointer is kept up to date even while the layer is
    // hidden or a house ad is up.
    RefreshPointer(dt);
    if (!isVisible() || houseAdShowing) return;
    // Added before the pause test, so this clock also runs in the pause menu and the tutorials.
    m_session.time += dt;
    if (m_session.playState != PLAY_STATE_PLAYING && m_session.playState != PLAY_STATE_GAME_OVER) return;
    if (IsGamePaused()) {
        if (m_session.showingTutorial || m_session.showingGrenadeTutorial)
            m_session.tutorialDelay -= dt;
        else if (m_session.menu == MENU_PAUSE) {
            PulsePausedLabel(dt);
            RefreshPauseFocus(); // the mouse may have hidden the choice
        }
    } else {
        CheckCollisions();
        Think(dt);
        UpdateMessage(dt);
        // Tested only while playing, so the game-over state is entered once. The field goes on
        // moving behind the statistics, since that state alone does not pause the game.
        if (m_session.playState == PLAY_STATE_PLAYING && m_pPlayer->IsDead() &&
            m_pPlayer->deadTime > kGameOverDelay)
            BeginPlayState(PLAY_STATE_GAME_OVER);
    }
    RefreshHud();
}

// Pulses between 60 % and full opacity.
void PlayLayer::PulsePausedLabel(float dt) {
    // Moves by 2 per second, so the way between 1 and 0.6 takes 0.2 seconds. From full opacity a
    // frame of 0.05 seconds fading down gives 0.9.
    float v = Clamp(m_hud.pausedLabel->getOpacity() / 255.0f, 0, 1) + dt * m_hud.pausedLabelFadeDir * 2;
    if (v <= 0.6f) {
        m_hud.pausedLabelFadeDir = 1;
        v = 0.6f;
    } else if (v >= 1) {
        m_hud.pausedLabelFadeDir = -1;
        v = 1;
    }
    m_hud.pausedLabel->setOpacity(uint8_t(Clamp(v * 255, 0, 255)));
}

// Worked out from the session's state each time; there is no separate pause flag that could
// disagree with it.
bool PlayLayer::IsGamePaused() {
    return !isVisible() || houseAdShowing || m_session.menu != MENU_NONE || m_session.showingTutorial ||
           m_session.showingGrenadeTutorial || m_session.leftForMenus;
}

// Does not stop the update by itself: the caller must also set a menu or tutorial flag that
// IsGamePaused reads, and clear it before resuming.
void PlayLayer::PauseGame(bool pause) {
    auto& audio = engine::AudioEngine::instance();
    if (pause)
        audio.pauseAllEffects();
    else
        audio.resumeAllEffects();
    m_pPlayer->OnGamePaused(pause);
    m_pools.ForEach([pause](auto& pool) { PauseList(pool.activeList, pause); });
}

bool PlayLayer::IsSomeGameInProgress() {
    // A dead player ends the game for this question at once, even during the delay before game
    // over.
    return m_session.gameInProgress && !m_pPlayer->IsDead();
}

void PlayLayer::BeginPlayState(EPlayState state) {
    m_session.playState = state;
    if (state == PLAY_STATE_GAME_OVER) {
        m_hud.dimOverlay->setVisible(true);
        // The figures are written once, on entering the state, and are not refreshed afterwards.
        FillGameOverStats();
        ShowGameOverStats(true);
    }
}

void PlayLayer::PrepareGameplay() {
    GameManager* manager = GameManager::Instance();
    if (manager->getTutorialDone() && manager->getTutorialGrenadeDone() &&
        AppConfig::Instance()->getEnableAds())
        AdManager::Instance()->ShowAds();
    m_session.showingTutorial = m_session.showingGrenadeTutorial = false;
    m_session.gameInProgress = true;
    m_counters.newHighscoreMsgDone = false;
    m_lastCleanStageBonusTime = 0;

    // The stage picture is loaded only when the stage changes.
    const int wanted = std::clamp(m_session.currentStage, 0, 2) + 1;
    if (m_hud.background->getTag() != wanted) {
        if (engine::Texture2D* texture =
                engine::TextureCache::instance().addImage(kStageTextures[wanted - 1]))
            m_hud.background->initWithTexture(texture);
        m_hud.background->setTag(wanted);
    }
    // The left middle, to match the point at x = 0 and half height where BuildHud placed the
    // picture.
    m_hud.background->setAnchorPoint(engine::Vec2(0, 0.5f));

    FreeAllObjects();
    m_pPlayer->Setup(this, -1);
}

// A new or a restarted game: a cleared field, zeroed counters and wave 1 (or the developer's first wave,
// once), whose banner is shown once more so that its animation starts over.
void PlayLayer::StartAtWaveOne() {
    PrepareGameplay();
    // Reports the old score as a loss, so it must come before the counters are reset: 1200 points
    // are traced as -1200 with a new score of 0.
    if (m_counters.score != 0) GameTrace::OnScore(-m_counters.score, 0, true);
    ResetGameCounters(m_counters);
    // Takes the stored wave and leaves 1 behind: with 7 stored, this game starts at wave 7 and the
    // next at wave 1.
    const int firstWave = std::exchange(m_firstWave, 1);
    PrepareWave(firstWave, false);
    char text[32];
    std::snprintf(text, sizeof text, "WAVE %i", m_counters.wave);
    ShowMessage(text, 1, BANNER_WAVE);
}

void PlayLayer::PrepareNewGame() {
    m_session.newGame = true;
    StartAtWaveOne();
    BeginPlayState(PLAY_STATE_PLAYING);
    GameManager* manager = GameManager::Instance();
    // At most one tutorial opens, and only after the field and player are set up, because opening
    // it pauses them.
    if (!manager->getTutorialDone())
        ShowTutorial();
    else if (!manager->getTutorialGrenadeDone())
        ShowGrenadeTutorial();
}

// The stage, its background and the play state stay; no tutorial.
void PlayLayer::PrepareRestartGame() {
    m_session.newGame = false;
    StartAtWaveOne();
}
