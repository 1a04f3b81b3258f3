// The SDL_mixer backend on SDL's dummy audio driver: sounds really play on channels, in real time, without
// a sound card.
#include "engine/audio/SdlMixerAudio.h"

#include "engine/resources/AssetLog.h"
#include "tests/support/SoundBytes.h"
#include "tests/support/TempFolder.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>

using engine::SdlMixerAudio;

namespace {

// These strings are built at start-up in the order of their definitions, so kSounds has to stay
// above the two paths made from it.
const std::string kSounds = std::string(GF_RESOURCE_DIR) + "/desktop/sounds/";
const std::string kShot = kSounds + "shotgun_shot.wav";
const std::string kTap = kSounds + "ui_btn_tap.wav";

// One second of silent MPEG-1 layer III frames (128 kbit/s, 44.1 kHz, stereo): each frame is a header and
// all-zero side information and data.
void writeSilentMp3(const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    std::string frame(417, '\0');
    frame[0] = char(0xFF), frame[1] = char(0xFB), frame[2] = char(0x90), frame[3] = char(0x00);
    for (int i = 0; i < 38; ++i)
        out << frame;
}

class MixerAudio : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string error;
        audio = SdlMixerAudio::open(error);
        ASSERT_TRUE(audio) << error;
    }
    std::unique_ptr<SdlMixerAudio> audio;
    testsupport::TempFolder dir{"gf-mixer-test"}; // what a test writes, and the files it never writes
};

} // namespace

TEST_F(MixerAudio, LoadsWavMp3AndOgg) {
    const std::string mp3 = dir.file("silence.mp3");
    writeSilentMp3(mp3);
    const std::string ogg = std::string(GF_TEST_SOURCE_DIR) + "/fixtures/tone.ogg";
    for (const std::string& path : {kShot, mp3, ogg}) {
        EXPECT_NE(audio->playEffect(path, false), 0u) << path;
        audio->playBackgroundMusic(path, false);
        EXPECT_TRUE(audio->isBackgroundMusicPlaying()) << path;
        EXPECT_EQ(audio->getMusicPath(), path);
    }
}

TEST_F(MixerAudio, AllChannelsBusyDropsTheNewSound) {
    std::vector<unsigned> ids;
    // Looped shots do not end by themselves, so every channel stays busy however slowly the test
    // runs.
    for (int i = 0; i < SdlMixerAudio::kChannels; ++i)
        ids.push_back(audio->playEffect(kShot, true));
    for (unsigned id : ids)
        EXPECT_NE(id, 0u);
    EXPECT_EQ(audio->busyChannels(), SdlMixerAudio::kChannels);
    EXPECT_EQ(audio->playEffect(kTap, false), 0u);

    audio->stopEffect(ids[5]);
    EXPECT_EQ(audio->busyChannels(), SdlMixerAudio::kChannels - 1);
    // The freed channel takes the new sound. It is not looped, so the busy counts that follow are
    // read while it still sounds.
    const unsigned again = audio->playEffect(kTap, false);
    EXPECT_NE(again, 0u);
    audio->stopEffect(ids[5]); // a stale id no longer names the channel's new sound
    EXPECT_EQ(audio->busyChannels(), SdlMixerAudio::kChannels);

    audio->pauseAllEffects();
    audio->resumeAllEffects();
    EXPECT_EQ(audio->busyChannels(), SdlMixerAudio::kChannels);
    audio->stopAllEffects();
    EXPECT_EQ(audio->busyChannels(), 0);
    EXPECT_EQ(audio->getPlayed().at(kShot), SdlMixerAudio::kChannels);
    // Requests are counted, not sounds heard: the tap dropped while all channels were busy and the
    // one that played make 2.
    EXPECT_EQ(audio->getPlayed().at(kTap), 2);
}

TEST_F(MixerAudio, MusicPlaysPausesResumesAndStops) {
    // A volume above 1 is cut to 1.
    audio->setBackgroundMusicVolume(1.5f);
    EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 1.0f);
    audio->setBackgroundMusicVolume(0.25f);
    EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 0.25f);

    audio->playBackgroundMusic(kShot, true);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    audio->pauseBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->resumeBackgroundMusic();
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    // The argument tells whether the music data is released: false keeps it loaded for the next
    // start, true lets it go.
    audio->stopBackgroundMusic(false);
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->playBackgroundMusic(kShot, true); // the kept data plays again
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    audio->stopBackgroundMusic(true);
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    // Both starts of the same file are listed; pausing and resuming add no entry.
    EXPECT_EQ(audio->getMusicHistory(), (std::vector<std::string>{kShot, kShot}));
}

TEST_F(MixerAudio, MissingFilesPlayNothing) {
    audio->preloadEffect(dir.file("boom.wav"));
    EXPECT_EQ(audio->playEffect(dir.file("boom.wav"), false), 0u);
    audio->playBackgroundMusic(dir.file("song.wav"), true);
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    EXPECT_EQ(audio->getMusicPath(), "");
}

// Not a fixture test, because the fixture's SetUp would select the dummy driver and demand a
// device that opens.
TEST(MixerAudioDevice, NoDeviceFallsBackToTheNullBackend) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::unique_ptr<engine::AudioEngine> backend = SdlMixerAudio::openOrNull();
    // The environment belongs to the whole process, so the working driver is put back for later
    // tests.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_NE(dynamic_cast<engine::NullAudioEngine*>(backend.get()), nullptr);
}

// Headers the mixer's own loaders trust: before they were checked, 0 channels divided by zero in the music
// loader and 3 Hz made the resampler ask for gigabytes. Each bad file stays silent, says so in one line
// naming it, once, and the next good sound plays.
TEST_F(MixerAudio, BadSoundFilesStaySilentWithOneLineEach) {
    namespace sb = soundbytes;
    const std::string tap = sb::read(kTap);
    auto edited = [&](const std::function<void(std::string&)>& edit) {
        std::string w = tap;
        edit(w);
        return w;
    };
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"zero_channels", edited([](std::string& w) { sb::put16(w, sb::kChannels, 0); })},
        {"three_hertz", edited([](std::string& w) { sb::put32(w, sb::kRate, 3); })},
        {"zero_bits", edited([](std::string& w) { sb::put16(w, sb::kBits, 0); })},
        {"data_past_end", edited([](std::string& w) { sb::put32(w, sb::kDataSize, 0x7ffffff0); })},
        {"list_past_end", sb::splice(tap, 12, sb::chunk("LIST", "INFO", 0x7ffffff0))},
        {"header_only", tap.substr(0, 44)},
        {"not_a_sound", "<html>not found</html>"},
        // Found by fuzzing: the mixer's loaders left their source open when an MP3 failed to decode.
        {"broken_mp3", std::string("\377\377FF FF \001", 9)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.file(std::string(c.name) + ".wav");
        std::ofstream(path, std::ios::binary) << c.bytes;
        ::testing::internal::CaptureStderr();
        audio->preloadEffect(path);
        EXPECT_EQ(audio->playEffect(path, false), 0u);
        audio->playBackgroundMusic(path, true);
        EXPECT_FALSE(audio->isBackgroundMusicPlaying());
        audio->playBackgroundMusic(path, true);
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find(path), std::string::npos) << err;

        EXPECT_NE(audio->playEffect(kTap, false), 0u);
        audio->playBackgroundMusic(kTap, false);
        EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    }
    // A missing file is a missing asset, reported the same way once.
    engine::AssetLog::reset();
    ::testing::internal::CaptureStderr();
    const std::string missing = dir.file("boom.wav");
    audio->playEffect(missing, false);
    audio->playBackgroundMusic(missing, false);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "missing asset: " + missing + "\n");
    EXPECT_EQ(engine::AssetLog::missing(), std::vector<std::string>{missing});
    engine::AssetLog::reset();
}
