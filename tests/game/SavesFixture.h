#pragma once
// Games saved, left, continued and ended the way a player does it: waves cleared by the frame loop, QUIT
// from the pause menu, a restart of the app, continuing as the main menu does. The trace is recorded.
#include "PlayLayerProbe.h"
#include "StageFixture.h"
#include "TraceRecorder.h"

#include "Common/TextButton.h"
#include "Common/Trace.h"
#include "Game/app/ContinueGame.h"
#include "Game/objects/Zombie.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace gametest {

class SavesFixture : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        Trace::SetSink(&sink);
    }
    void TearDown() override {
        Trace::SetSink(nullptr);
        StageFixture::TearDown();
    }

    std::vector<nlohmann::ordered_json> Events(const std::string& name) const { return sink.Named(name); }
    // The `key` of each `name` event so far, in order.
    std::vector<std::string> Texts(const std::string& name, const char* key) const {
        std::vector<std::string> out;
        for (const auto& e : Events(name))
            out.push_back(e[key]);
        return out;
    }
    // The reasons of the "save" events so far, in order.
    std::vector<std::string> SaveReasons() const { return Texts("save", "reason"); }

    GameCounters& Counters() { return PlayLayerProbe::Counters(layer); }
    // The wave under way ends as play ends it: its walkers all sent and the field clear; the next wave
    // starts in the frame loop (+100 and its autosave).
    void ClearWave() {
        PlayLayerProbe::Schedule(layer) = WaveSchedule{};
        auto& zombies = PlayLayerProbe::Pools(layer).Get<Zombie>();
        PlayLayer::FreeAllGameObjects(zombies.activeList, zombies.freeList);
        const int wave = Counters().wave;
        Step();
        ASSERT_EQ(Counters().wave, wave + 1);
    }
    // Kills as the handlers count them in the game, with their points.
    void Kill(int kills, int points) {
        Counters().kills += kills;
        Counters().headshotKills += kills;
        layer->IncreaseScore(points);
    }
    void QuitFromPauseMenu() {
        Tap(Centre(layer->View().hud.pauseButton));
        ASSERT_EQ(layer->View().session.menu, MENU_PAUSE);
        Tap(layer->View().hud.quitButton->position);
        Step();
        ASSERT_EQ(manager()->GetRunningSceneId(), SCENE_MENU);
    }
    // The app closed and started again on the same store.
    void RestartApp() {
        Restart();
        layer = manager()->GetPlayLayer();
        ASSERT_NE(layer, nullptr);
        player = layer->View().player;
    }
    void Continue() {
        ASSERT_TRUE(ContinueGame());
        Step();
        ASSERT_EQ(manager()->GetRunningSceneId(), SCENE_GAME);
    }
    // The last life goes and the game-over panel comes after its 3 s.
    void Die() {
        player->lives = 1;
        player->TakeDamage();
        ASSERT_TRUE(player->IsDead());
        StepSeconds(3.1f);
        ASSERT_EQ(layer->View().session.playState, PLAY_STATE_GAME_OVER);
    }
    // Then a tap ends the game and the menus come.
    void DieAndLeave() {
        Die();
        Tap(Playfield());
        Step();
        ASSERT_EQ(manager()->GetRunningSceneId(), SCENE_MENU);
    }

    TraceRecorder sink;
};

} // namespace gametest
