// A busy minute of the real game heard through the real mixer (--audio-out: SDL_mixer's music and our
// effect mixer on SDL's disk driver, each frame waiting for its sound): a saved game at wave 30 with a
// full belt of grenades, continued by the autoplayer with a grenade thrown every four seconds. Shots,
// explosions, grenade blasts and bursting heads pile up over the music, and not one sample reaches full
// scale.
#include "Scenario.h"

#include "engine/storage/UserDefault.h"
#include "tests/support/SoundBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace scenario {
namespace {

constexpr int kFrames = 3600;

void SaveABusyGame(const std::filesystem::path& data) {
    engine::UserDefault::setStoreFile((data / "UserDefault.sqlite").string());
    engine::UserDefault& store = engine::UserDefault::instance();
    for (const auto& [key, value] : {std::pair<const char*, int>{"SavegameWave", 30},
                                     {"SavegameStage", 0},
                                     {"SavegameLives", 3},
                                     {"SavegameMaxLives", 3},
                                     {"SavegameBullets", 3},
                                     {"SavegameMaxBullets", 3},
                                     {"SavegameGrenades", 5},
                                     {"SavegameMaxGrenades", 5}})
        store.setIntegerForKey(key, value);
    store.setBoolForKey("TutorialDone", true);
    store.setBoolForKey("TutorialGrenadeDone", true);
    store.flush();
    engine::UserDefault::destroyInstance();
}

struct Heard {
    int rate = 0, channels = 0;
    std::vector<int16_t> samples;
};

Heard ReadPcm(const std::filesystem::path& file) {
    const std::string bytes = soundbytes::read(file.string());
    Heard h;
    if (bytes.size() < soundbytes::kSamples) return h;
    h.channels = uint8_t(bytes[soundbytes::kChannels]);
    h.rate = int(soundbytes::get32(bytes, soundbytes::kRate));
    h.samples.resize((bytes.size() - soundbytes::kSamples) / 2);
    std::memcpy(h.samples.data(), bytes.data() + soundbytes::kSamples, h.samples.size() * 2);
    return h;
}

TEST(SoundScenario, ABusyMinuteOverTheMusicNeverReachesFullScale) {
    Scenario s;
    ASSERT_EQ(s.Play(6).exitCode, 0);
    SaveABusyGame(s.Dir() / "data");
    const std::filesystem::path script = s.Dir() / "grenades.txt", heard = s.Dir() / "heard.wav";
    {
        std::ofstream out(script);
        for (int f = 300; f < kFrames; f += 240)
            out << f << " key 10\n"; // G
    }
    const Outcome run = s.Play(kFrames, {"--continue", "--autoplay", "--seed", "3", "--script",
                                         script.string(), "--audio-out", heard.string()});
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.state["scene"], "game");
    EXPECT_EQ(run.state["music"]["playing"], "music_game1");
    const nlohmann::json& played = run.state["effects"]["played"];
    EXPECT_GE(played.value("shotgun_shot", 0), 40);
    EXPECT_GE(played.value("explode_b1", 0) + played.value("explode_b2", 0) + played.value("explode_s1", 0) +
                  played.value("explode_s2", 0),
              20);
    EXPECT_GE(played.value("grenade_explode", 0), 3);
    EXPECT_GE(played.value("explode_head", 0), 1);

    const Heard h = ReadPcm(heard);
    ASSERT_EQ(h.channels, 2);
    ASSERT_EQ(h.samples.size(), std::size_t(kFrames) * std::size_t(h.rate / 60) * 2) << "a minute, all of it";
    int fullScale = 0, peak = 0;
    for (int16_t v : h.samples) {
        fullScale += v >= 32767 || v <= -32767;
        peak = std::max(peak, std::abs(int(v)));
    }
    EXPECT_EQ(fullScale, 0);
    EXPECT_GT(20.0 * std::log10(peak / 32768.0), -1.0) << "the effects did pile up to the limiter's ceiling";
}

} // namespace
} // namespace scenario
