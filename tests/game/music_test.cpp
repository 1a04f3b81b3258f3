/*
 * Launches the game for each test, drives its manager and reads the outcome back from the recorded
 * audio calls and from the stored settings. The track tests share one rule: PlayGameMusic picks
 * among the unlocked tracks and avoids the one in lastPlayedMusicTrack, so some tests write that
 * field to steer the choice. Launch already starts the menu music, so a test that needs an empty
 * record, or its first entry, calls clearRecord just before the step it examines.
 */
#include "GameTest.h"

#include "Common/GameScene.h"

#include <set>

namespace gametest {
namespace {

class MusicTest : public GameTest {
protected:
    void UnlockTracks(int n) {
        for (int t = 1; t <= n; ++t)
            manager()->SetMusicUnlocked(t);
    }
    // The game scene running, as the stage select leaves it.
    void StartGame() {
        // Running the game scene leaves no music playing, so PlayGameMusic has to follow it. The
        // step then makes the new scene the running one.
        manager()->RunSceneWithId(SCENE_GAME);
        manager()->PlayGameMusic();
        Step();
    }
    int Track() const {
        // "music_game" is ten characters long, so "music_game3" gives 3. Menu music and silence
        // both give 0, which no game track uses.
        const std::string name = MusicName();
        return name.rfind("music_game", 0) == 0 ? std::stoi(name.substr(10)) : 0;
    }
};

TEST_F(MusicTest, OneTrackAlwaysPlaysTrackOneAtReducedVolume) {
    Launch();
    // With a single unlocked track the rule against repeats has nothing else to offer, so track 1
    // must come back on each call.
    for (int i = 0; i < 20; ++i) {
        manager()->PlayGameMusic();
        EXPECT_EQ(MusicName(), "music_game1");
        EXPECT_FLOAT_EQ(audio().getBackgroundMusicVolume(), 0.9f);
        EXPECT_EQ(manager()->lastPlayedMusicTrack, 1);
    }
}

TEST_F(MusicTest, ThreeTracksNeverRepeatAndAllGetPlayed) {
    Launch();
    UnlockTracks(3);
    std::set<int> played;
    // Zero is no track number, so the first pick can't count as a repeat.
    int previous = 0;
    for (int i = 0; i < 200; ++i) {
        manager()->PlayGameMusic();
        const int track = Track();
        ASSERT_GE(track, 1);
        ASSERT_LE(track, 3);
        ASSERT_NE(track, previous) << "call " << i;
        EXPECT_FLOAT_EQ(audio().getBackgroundMusicVolume(), track == 1 ? 0.9f : 1.0f);
        played.insert(track);
        previous = track;
    }
    EXPECT_EQ(played.size(), 3u);
}

TEST_F(MusicTest, ARequestedTrackPlaysOnceIfItIsUnlocked) {
    Launch();
    UnlockTracks(4);
    // With four tracks unlocked, 3 and 4 are within range, 5 is still locked and -2 is no track at
    // all.
    const std::pair<int, bool> requests[] = {{3, true}, {4, true}, {5, false}, {-2, false}};
    for (auto [request, honoured] : requests) {
        // Forgetting the last track keeps the previous case from ruling out the one requested now.
        manager()->lastPlayedMusicTrack = 0;
        manager()->setPlayMusicTrack(request);
        manager()->PlayGameMusic();
        if (honoured)
            EXPECT_EQ(Track(), request);
        else
            EXPECT_TRUE(Track() >= 1 && Track() <= 4) << request;
        // The request is used up even when it was refused, so it can't affect a later call.
        EXPECT_EQ(manager()->getPlayMusicTrack(), 0);
    }
}

TEST_F(MusicTest, WithMusicOffTheChoiceStillMovesOn) {
    Launch();
    UnlockTracks(3);
    manager()->SetMusicOn(false);
    audio().clearRecord();
    // With 2 as the last track, only 1 or 3 may follow, so a choice that stood still would show.
    manager()->lastPlayedMusicTrack = 2;
    manager()->PlayGameMusic();
    EXPECT_TRUE(audio().getMusicHistory().empty());
    EXPECT_NE(manager()->lastPlayedMusicTrack, 2);
    EXPECT_FLOAT_EQ(audio().getBackgroundMusicVolume(), manager()->lastPlayedMusicTrack == 1 ? 0.9f : 1.0f);
}

TEST_F(MusicTest, SwitchingMusicInAGameStopsItAndOnAgainPicksANewTrack) {
    Launch();
    UnlockTracks(3);
    StartGame();
    const int before = Track();
    ASSERT_GT(before, 0);
    manager()->SetMusicOn(false);
    EXPECT_EQ(MusicName(), "");
    manager()->SetMusicOn(true);
    EXPECT_GT(Track(), 0);
    EXPECT_NE(Track(), before);
    // The default passed here is false, so true can only come from the stored setting.
    EXPECT_TRUE(engine::UserDefault::instance().getBoolForKey("MusicOn", false));
}

TEST_F(MusicTest, SwitchingToTheSameStateDoesNothing) {
    Launch();
    audio().clearRecord();
    manager()->SetMusicOn(true);
    manager()->SetSoundsOn(true);
    EXPECT_TRUE(audio().getCalls().empty());
    EXPECT_FALSE(engine::UserDefault::instance().hasKey("MusicOn"));
}

TEST_F(MusicTest, SoundsOffStopsEveryEffectAndPlaysNothing) {
    Launch();
    EXPECT_GT(manager()->PlaySound("shotgun_shot", false), 0);
    manager()->SetSoundsOn(false);
    bool stopped = false;
    for (const auto& call : audio().getCalls())
        stopped |= call.verb == "stopAllEffects";
    EXPECT_TRUE(stopped);
    EXPECT_EQ(manager()->PlaySound("shotgun_shot", false), -1);
    EXPECT_EQ(PlayCount("shotgun_shot"), 1);
    manager()->PreloadSound("noammo");
    EXPECT_EQ(PreloadCount("noammo"), 2) << "preloading ignores the switch";
}

TEST_F(MusicTest, SoundFilesResolveUnderTheDesktopFolders) {
    Launch();
    manager()->PlaySound("ui_btn_tap", false);
    const std::string path = audio().getCalls().back().path;
    EXPECT_EQ(path, std::string(GF_RESOURCE_DIR) + "/desktop/sounds/ui_btn_tap.wav");
    EXPECT_EQ(audio().getMusicPath(), std::string(GF_RESOURCE_DIR) + "/desktop/music/music_menu.ogg");
}

TEST_F(MusicTest, EverySceneSwitchStopsAndReleasesTheMusicFirst) {
    Launch();
    for (int id : {SCENE_MENU, SCENE_GAME, SCENE_MENU}) {
        audio().clearRecord();
        // The music is checked before the step and the scene id after it: the call changes the
        // music at once, while the scene switch needs a frame.
        manager()->RunSceneWithId(id);
        ASSERT_FALSE(audio().getCalls().empty());
        EXPECT_EQ(audio().getCalls().front().verb, "stopBackgroundMusic");
        EXPECT_TRUE(audio().getCalls().front().flag) << "released";
        EXPECT_EQ(MusicName(), id == SCENE_MENU ? "music_menu" : "") << id;
        Step();
        EXPECT_EQ(manager()->GetRunningSceneId(), id);
    }
}

TEST_F(MusicTest, BackInTheForegroundAGameGetsADifferentTrack) {
    Launch();
    UnlockTracks(3);
    StartGame();
    const int before = Track();
    app->applicationDidEnterBackground();
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    app->applicationWillEnterForeground();
    EXPECT_GT(Track(), 0);
    EXPECT_NE(Track(), before);
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
}

} // namespace
} // namespace gametest
