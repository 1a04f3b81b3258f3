/*
 * Checks the audio backend that plays nothing and records what it is asked to do. It keeps running
 * totals by path, the state of the background music and a limited list of recent calls, and the
 * tests compare these with a known sequence. The last test swaps the process-wide backend and ends
 * by putting a new recorder in place.
 */
#include "engine/audio/AudioEngine.h"

#include <gtest/gtest.h>

namespace {

TEST(NullAudioEngine, RecordsWhatTheStateDumpReports) {
    engine::NullAudioEngine audio;
    audio.preloadEffect("sounds/tap.wav");
    audio.preloadEffect("sounds/tap.wav");
    const unsigned first = audio.playEffect("sounds/shot.wav", false);
    EXPECT_NE(first, 0u);
    // Each start gets an id of its own, even for the same path.
    EXPECT_NE(audio.playEffect("sounds/shot.wav", true), first);
    EXPECT_EQ(audio.getPreloaded(), (std::map<std::string, int>{{"sounds/tap.wav", 2}}));
    EXPECT_EQ(audio.getPlayed(), (std::map<std::string, int>{{"sounds/shot.wav", 2}}));

    EXPECT_EQ(audio.getMusicPath(), "");
    audio.playBackgroundMusic("music/menu.wav", true);
    // Pausing keeps the path, so the music can resume; stopping clears it, and only the history
    // still knows the track.
    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(audio.getMusicPath(), "music/menu.wav");
    audio.resumeBackgroundMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.playBackgroundMusic("music/game1.wav", true);
    audio.stopBackgroundMusic(true);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(audio.getMusicPath(), "");
    EXPECT_EQ(audio.getMusicHistory(), (std::vector<std::string>{"music/menu.wav", "music/game1.wav"}));
    // Volumes above 1 are cut to 1.
    audio.setBackgroundMusicVolume(1.5f);
    EXPECT_EQ(audio.getBackgroundMusicVolume(), 1.0f);

    // Two preloads, two effects, five music calls and the volume change make ten; the getters are
    // not recorded.
    ASSERT_EQ(audio.getCalls().size(), 10u);
    EXPECT_EQ(audio.getCalls()[3].verb, "playEffect");
    EXPECT_TRUE(audio.getCalls()[3].flag); // the loop flag
    EXPECT_EQ(audio.getCalls()[8].verb, "stopBackgroundMusic");
    EXPECT_TRUE(audio.getCalls()[8].flag); // release data
}

// A soak run plays thousands of effects: the raw calls stay bounded, the counts stay whole.
TEST(NullAudioEngine, KeepsTheLatestCallsAndCountsThemAll) {
    engine::NullAudioEngine audio;
    const size_t total = engine::NullAudioEngine::kRecentCalls + 5;
    for (size_t i = 0; i < total; ++i)
        audio.playEffect("sounds/" + std::to_string(i % 2) + ".wav", false);
    audio.stopAllEffects();
    // Even numbers get the extra play when the total is odd, hence the + 1. These counts include
    // the plays whose calls have dropped off.
    EXPECT_EQ(audio.getPlayed(), (std::map<std::string, int>{{"sounds/0.wav", int(total + 1) / 2},
                                                             {"sounds/1.wav", int(total) / 2}}));
    ASSERT_EQ(audio.getCalls().size(), engine::NullAudioEngine::kRecentCalls);
    // Calls 0 to 5 are gone, so the oldest one left is number 6, an even one.
    EXPECT_EQ(audio.getCalls().front().path, "sounds/0.wav"); // the first six dropped off
    EXPECT_EQ(audio.getCalls().back().verb, "stopAllEffects");
}

TEST(NullAudioEngine, IsTheBackendUntilAnotherIsInstalled) {
    EXPECT_NE(dynamic_cast<engine::NullAudioEngine*>(&engine::AudioEngine::instance()), nullptr);
    auto mine = std::make_unique<engine::NullAudioEngine>();
    // Ownership moves to install; this pointer only serves to recognise the object afterwards.
    engine::NullAudioEngine* raw = mine.get();
    engine::AudioEngine::install(std::move(mine));
    EXPECT_EQ(&engine::AudioEngine::instance(), raw);
    raw->preloadEffect("a.wav");
    engine::AudioEngine::install(nullptr); // back to a fresh recorder
    auto* fresh = dynamic_cast<engine::NullAudioEngine*>(&engine::AudioEngine::instance());
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->getCalls().empty());
}

} // namespace
