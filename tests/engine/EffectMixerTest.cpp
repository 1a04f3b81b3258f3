// The effect mixer and its limiter on synthetic sound: the music alone comes out as it went in (a few
// frames late), effects piled on it never reach full scale, and the voices start, loop, pause and end.
#include "engine/audio/EffectMixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

using engine::EffectMixer;

namespace {

constexpr int kRate = 44100;
constexpr std::size_t kBuffer = 1024;

// Interleaved stereo at `db` dBFS: a 220 Hz sine for the music, a hard square for a blast.
std::vector<int16_t> tone(std::size_t frames, float db, bool square, float hz = 220.0f) {
    std::vector<int16_t> out(frames * 2);
    const float amp = 32767.0f * std::pow(10.0f, db / 20.0f);
    for (std::size_t f = 0; f < frames; ++f) {
        const float s = std::sin(2.0f * float(M_PI) * hz * float(f) / kRate);
        out[2 * f] = out[2 * f + 1] = int16_t(std::lround(amp * (square ? (s >= 0 ? 1.0f : -1.0f) : s)));
    }
    return out;
}

// The music as the stream SDL_mixer hands over, buffer by buffer, mixed; returns what came out.
std::vector<int16_t> play(EffectMixer& mixer, const std::vector<int16_t>& music) {
    std::vector<int16_t> out = music;
    for (std::size_t at = 0; at < out.size(); at += kBuffer * 2)
        mixer.mix(out.data() + at, std::min(kBuffer, (out.size() - at) / 2));
    return out;
}

int peakOf(const std::vector<int16_t>& s, std::size_t from = 0) {
    int p = 0;
    for (std::size_t i = from; i < s.size(); ++i)
        p = std::max(p, std::abs(int(s[i])));
    return p;
}

const std::size_t kDelay = engine::PeakLimiter(2, kRate).delay();

TEST(EffectMixer, TheMusicAlonePassesUntouchedAFewFramesLate) {
    EffectMixer mixer(2, kRate);
    const std::vector<int16_t> music = tone(kRate, -0.5f, false);
    const std::vector<int16_t> out = play(mixer, music);
    for (std::size_t i = kDelay * 2; i < out.size(); ++i)
        ASSERT_EQ(out[i], music[i - kDelay * 2]) << "sample " << i;
    EXPECT_EQ(mixer.lowestGain(), 1.0f);
}

TEST(EffectMixer, EffectsPiledOnLoudMusicNeverReachFullScale) {
    struct Case {
        int voices;
        float db;
    };
    const float ceiling = 32768.0f * std::pow(10.0f, engine::PeakLimiter::kCeilingDb / 20.0f);
    for (const Case c : {Case{1, -3.0f}, Case{4, -3.0f}, Case{32, -3.0f}, Case{32, 0.0f}}) {
        SCOPED_TRACE(testing::Message() << c.voices << " voices at " << c.db << " dBFS");
        EffectMixer mixer(2, kRate);
        std::vector<std::vector<int16_t>> blasts;
        for (int v = 0; v < c.voices; ++v)
            blasts.push_back(tone(kRate / 4, c.db, true, 55.0f + 7.0f * float(v)));
        for (int v = 0; v < c.voices; ++v)
            ASSERT_TRUE(mixer.start(unsigned(v + 1), blasts[std::size_t(v)].data(), kRate / 4, false));
        const std::vector<int16_t> music = tone(2 * kRate, -1.3f, false);
        const std::vector<int16_t> out = play(mixer, music);
        EXPECT_LE(peakOf(out), int(ceiling) + 1);
        EXPECT_LT(mixer.lowestGain(), 1.0f) << "the plain sum would have gone past full scale";
        // A second and a half after the burst the music is back at its own level, give or take a step.
        for (std::size_t i = std::size_t(1.75 * kRate) * 2; i < out.size(); ++i)
            ASSERT_NEAR(out[i], music[i - kDelay * 2], 2) << "sample " << i;
    }
}

TEST(EffectMixer, VoicesLoopPauseEndAndDropWhenAllAreBusy) {
    EffectMixer mixer(2, kRate);
    const std::vector<int16_t> click(2 * 100, 1000); // 100 frames at a steady level
    const std::vector<int16_t> silence(2 * kBuffer, 0);
    ASSERT_TRUE(mixer.start(1, click.data(), 100, true));
    ASSERT_TRUE(mixer.start(2, click.data(), 100, false));
    EXPECT_EQ(mixer.busy(), 2);
    std::vector<int16_t> out = play(mixer, silence);
    EXPECT_EQ(mixer.busy(), 1) << "the one-shot has ended, the loop goes on";
    EXPECT_EQ(out.back(), 1000) << "the loop wrapped round";

    mixer.pauseAll();
    out = play(mixer, silence);
    EXPECT_EQ(out.back(), 0) << "paused";
    EXPECT_EQ(mixer.busy(), 1);
    mixer.resumeAll();
    out = play(mixer, silence);
    EXPECT_EQ(out.back(), 1000);

    for (unsigned id = 10; mixer.busy() < EffectMixer::kVoices; ++id)
        ASSERT_TRUE(mixer.start(id, click.data(), 100, true));
    EXPECT_FALSE(mixer.start(99, click.data(), 100, false)) << "every voice busy: dropped";
    mixer.stop(1);
    EXPECT_EQ(mixer.busy(), EffectMixer::kVoices - 1);
    mixer.stopSamples(click.data());
    EXPECT_EQ(mixer.busy(), 0);
}

} // namespace
