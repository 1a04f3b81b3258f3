// Leaving a game and coming back to it: the wave's autosave, QUIT's supplies, continuing the live game or
// the saved one after a restart, and what the record says is there to continue.
#include "SavesFixture.h"

#include "Game/app/ContinueGame.h"
#include "Game/objects/Zombie.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Sprite.h"

#include <algorithm>

namespace gametest {
namespace {

using ContinueTest = SavesFixture;

// Wave 7 reached through six cleared waves, left in its middle with one life, continued after a restart:
// wave 7 from its start, with its start score and kills and the supplies the player left with.
TEST_F(ContinueTest, AGameLeftInWaveSevenContinuesAfterARestartAtTheWavesStartWithOneLife) {
    StartStage(1);
    for (int wave = 1; wave < 7; ++wave) {
        Kill(4, 40 * wave);
        ClearWave();
    }
    const GameCounters atStart = Counters();
    ASSERT_EQ(atStart.wave, 7);
    Kill(12, 900);
    player->TakeDamage();
    player->TakeDamage();
    ASSERT_EQ(player->lives, 1);
    player->shellCapacity = 5;
    player->shells = 2;
    player->grenades = 3;
    QuitFromPauseMenu();
    EXPECT_EQ(ReadStore("SavegameWave"), "7");
    EXPECT_EQ(ReadStore("SavegameScore"), std::to_string(atStart.score)) << "the score of the wave's start";
    EXPECT_EQ(ReadStore("SavegameLives"), "1");

    RestartApp();
    EXPECT_TRUE(HasGameToContinue());
    sink.events.clear();
    Continue();
    const GameCounters& now = layer->View().counters;
    EXPECT_EQ(now.wave, 7);
    EXPECT_EQ(now.score, atStart.score);
    EXPECT_EQ(now.kills, atStart.kills);
    EXPECT_EQ(now.headshotKills, atStart.headshotKills);
    EXPECT_EQ(player->lives, 1);
    EXPECT_EQ(player->maxLives, 3);
    EXPECT_EQ(player->shells, 2);
    EXPECT_EQ(player->shellCapacity, 5);
    EXPECT_EQ(player->grenades, 3);
    EXPECT_FALSE(player->IsDead());
    EXPECT_EQ(layer->View().session.playState, PLAY_STATE_PLAYING);
    EXPECT_FALSE(layer->IsGamePaused()) << "no tutorial, no menu";
    EXPECT_EQ(std::string(layer->View().banner.text), "WAVE 7");

    // The wave starts afresh with its own schedule, and is saved again as it starts.
    const auto waves = Events("wave");
    ASSERT_EQ(waves.size(), 1u);
    EXPECT_EQ(waves[0]["wave"], 7);
    EXPECT_EQ(SaveReasons(), std::vector<std::string>{"autosave"});
    int scoreSum = 0;
    for (const auto& e : Events("score"))
        scoreSum += e["points"].get<int>();
    EXPECT_EQ(scoreSum, atStart.score) << "the trace's score events add up to the continued score";
}

TEST_F(ContinueTest, AStageThreeGameContinuedAfterARestartShowsTheStageThreeBackground) {
    StartStage(3);
    ClearWave();
    QuitFromPauseMenu();
    RestartApp();
    EXPECT_EQ(layer->View().hud.background->getTag(), 0) << "a fresh layer has no stage picture yet";
    Continue();
    EXPECT_EQ(layer->View().session.currentStage, 2);
    engine::Sprite* background = layer->View().hud.background;
    EXPECT_EQ(background->getTag(), 3);
    EXPECT_EQ(background->getTexture(), engine::TextureCache::instance().addImage("playscreen3.pvr"));
}

// While the app runs, the game left through QUIT is the one continued: field, wave progress and score as
// they were, unpaused.
TEST_F(ContinueTest, TheLiveGameIsContinuedAsItWasLeft) {
    StartStage(2);
    ClearWave();
    Kill(3, 30);
    Zombie* zombie = layer->CreateZombieWalking(ZOMBIE_TYPE_NORMAL, 4);
    const int score = Counters().score;
    QuitFromPauseMenu();
    const engine::Vec2 where = zombie->GetPosition();
    Step(30);
    EXPECT_EQ(zombie->GetPosition(), where) << "frozen while the menus show";
    ASSERT_TRUE(HasGameToContinue());
    Continue();
    bool stillThere = false;
    for (auto it = layer->View().pools.Get<Zombie>().activeList.GetHead(); it; it = it->next)
        stillThere |= it->value == zombie;
    EXPECT_TRUE(stillThere);
    EXPECT_NE(zombie->GetPosition(), where) << "it walks on";
    EXPECT_EQ(Counters().score, score);
    EXPECT_EQ(Counters().wave, 2);
    EXPECT_FALSE(layer->IsGamePaused());
    EXPECT_EQ(Events("wave").size(), 2u) << "no wave started again";
}

// Only a game past its first wave is offered after a restart; a game over leaves none at all.
TEST_F(ContinueTest, AGameOverLeavesNothingToContinue) {
    for (int wavesCleared : {0, 2}) {
        SCOPED_TRACE(wavesCleared);
        StartStage(1);
        for (int i = 0; i < wavesCleared; ++i)
            ClearWave();
        Kill(2, 20);
        EXPECT_EQ(manager()->getSavegameWave(), wavesCleared + 1);
        DieAndLeave();
        EXPECT_EQ(manager()->getSavegameWave(), 0);
        EXPECT_EQ(ReadStore("SavegameWave"), "0");
        EXPECT_FALSE(HasGameToContinue());
        EXPECT_FALSE(ContinueGame());
        EXPECT_EQ(manager()->GetRunningSceneId(), SCENE_MENU);
        RestartApp();
        EXPECT_FALSE(HasGameToContinue());
    }
}

// Closed on the game-over screen, before its tap: the dead player's game is not offered again.
TEST_F(ContinueTest, AnAppClosedAfterThePlayersDeathLeavesNothingToContinue) {
    StartStage(1);
    ClearWave();
    ClearWave();
    Die();
    app->OnApplicationQuit();
    EXPECT_EQ(ReadStore("SavegameWave"), "0");
    RestartApp();
    EXPECT_FALSE(HasGameToContinue());

    StartStage(1);
    ClearWave();
    app->OnApplicationQuit(); // alive: the game stays to be continued
    RestartApp();
    EXPECT_EQ(manager()->getSavegameWave(), 2);
    EXPECT_TRUE(HasGameToContinue());
}

TEST_F(ContinueTest, AGameQuitInItsFirstWaveIsNotOfferedAfterARestart) {
    StartStage(1);
    QuitFromPauseMenu();
    EXPECT_TRUE(HasGameToContinue()) << "the live game";
    RestartApp();
    EXPECT_EQ(manager()->getSavegameWave(), 1);
    EXPECT_FALSE(HasGameToContinue()) << "wave 1 from its start is a new game";
}

// A player killed in the middle of a wave and a QUIT: neither leaves a game to continue.
TEST_F(ContinueTest, SavesMadeWhileThePlayerIsDeadClearTheSavedGame) {
    StartStage(1);
    ClearWave();
    ClearWave();
    player->lives = 1;
    player->TakeDamage();
    layer->Quicksave();
    EXPECT_EQ(ReadStore("SavegameWave"), "0");
    StartStage(1);
    ClearWave();
    player->lives = 1;
    player->TakeDamage();
    layer->Autosave();
    EXPECT_EQ(ReadStore("SavegameWave"), "0");
    EXPECT_FALSE(HasGameToContinue());
}

// The saved game carries no check value, so an edited one is taken only when every value is one the game
// writes: lives left, supplies within what items give, a real stage and wave, no negative counts.
TEST_F(ContinueTest, ASavedGameTheGameCouldNotHaveWrittenIsNotOffered) {
    StartStage(1);
    ClearWave();
    ClearWave();
    QuitFromPauseMenu();
    const struct {
        const char* key;
        const char* value;
        bool offered;
    } cases[] = {
        {"SavegameLives", "0", false},
        {"SavegameLives", "4", false},
        {"SavegameLives", "3", true},
        {"SavegameMaxLives", "2", false},
        {"SavegameMaxLives", "6", false},
        {"SavegameMaxLives", "5", true},
        {"SavegameMaxBullets", "11", false},
        {"SavegameBullets", "4", false},
        {"SavegameBullets", "-1", false},
        {"SavegameGrenades", "6", false},
        {"SavegameMaxGrenades", "9", false},
        {"SavegameStage", "3", false},
        {"SavegameStage", "-1", false},
        {"SavegameStage", "2", true},
        {"SavegameWave", "10001", false},
        {"SavegameWave", "-5", false},
        {"SavegameScore", "-1", false},
        {"SavegameKills", "-3", false},
        {"SavegameFallingKillsInRow", "-1", false},
    };
    Shutdown();
    const std::string wave = ReadStore("SavegameWave");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.value);
        const std::string was = ReadStore(c.key);
        EditStore(c.key, "int", c.value);
        sink.events.clear();
        Launch();
        EXPECT_EQ(HasGameToContinue(), c.offered);
        const auto dropped = Events("savegamedropped");
        ASSERT_EQ(dropped.size(), c.offered ? 0u : 1u) << "the trace shows a saved game dropped";
        const std::string claimed = std::string(c.key) == "SavegameWave" ? c.value : wave;
        if (!c.offered) {
            EXPECT_EQ(std::to_string(dropped[0]["wave"].get<int>()), claimed);
        }
        Shutdown();
        EXPECT_EQ(ReadStore("SavegameWave"), c.offered ? wave : "0") << "a broken one is dropped";
        EditStore(c.key, "int", was);
        EditStore("SavegameWave", "int", wave);
    }
    Launch();
    EXPECT_TRUE(HasGameToContinue()) << "the game as saved";
}

// Back in the game, both ways, the crosshair and the gun follow where the mouse went in the menus, not
// where it pressed QUIT.
TEST_F(ContinueTest, TheCrosshairIsUnderThePointerAfterContinuing) {
    StartStage(1);
    ClearWave();
    ClearWave();
    const engine::Vec2 lowLeft(300, 200), highRight(1000, 650);
    for (const bool restart : {false, true}) {
        SCOPED_TRACE(restart ? "the saved game" : "the live game");
        QuitFromPauseMenu();
        if (restart) RestartApp();
        for (const engine::Vec2 p : {lowLeft, highRight})
            manager()->OnMouseMoved(int(p.x), int(p.y)); // over the menus, to YES
        Continue();
        EXPECT_EQ(layer->View().crosshair.GetPosition(), highRight);
        EXPECT_FLOAT_EQ(player->bodyAngle * 2, std::clamp(layer->CalcDirectionAngle(highRight),
                                                          Player::kLowestAim, Player::kHighestAim));
    }
}

} // namespace
} // namespace gametest
