// The generated sounds and music: present, 16-bit PCM, audible, unclipped, of a fitting length;
// music loops without a click at the seam, lasts a minute and a half before it does, and changes on the
// way (a breakdown, a lifted melody).
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

// A Wav left at its defaults stands for a file that could not be read: its format of 0 fails the
// PCM check, and frames() and seconds() give 0 instead of dividing by zero.
struct Wav {
    int format = 0, channels = 0, rate = 0, bits = 0;
    std::vector<int16_t> samples; // interleaved

    std::size_t frames() const { return channels ? samples.size() / std::size_t(channels) : 0; }
    double seconds() const { return rate ? double(frames()) / rate : 0.0; }
    // The samples of one frame lie side by side: in stereo, frame 3 of channel 1 is samples[7].
    // The index is not checked.
    int16_t at(std::size_t frame, int channel) const {
        return samples[frame * std::size_t(channels) + std::size_t(channel)];
    }
};

// Each byte passes through uint8_t first, because a plain char may be signed and a byte of 0x80 or
// more would spread its sign over the higher bits. The bytes 44 AC 00 00 give 44100.
uint32_t le32(const char* p) {
    return uint32_t(uint8_t(p[0])) | uint32_t(uint8_t(p[1])) << 8 | uint32_t(uint8_t(p[2])) << 16 |
           uint32_t(uint8_t(p[3])) << 24;
}
uint16_t le16(const char* p) {
    return uint16_t(uint8_t(p[0]) | uint8_t(p[1]) << 8);
}

// Walks the RIFF chunks; an unreadable file comes back with no format.
Wav readWav(const std::string& path) {
    // Opened at its end so that tellg gives the size. If the open fails, the buffer stays empty,
    // the seek and the read do nothing, and the length check below returns the blank Wav.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    std::string bytes(in ? std::size_t(in.tellg()) : 0, '\0');
    in.seekg(0);
    in.read(bytes.data(), std::streamsize(bytes.size()));
    Wav w;
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") || bytes.compare(8, 4, "WAVE")) return w;
    for (std::size_t pos = 12; pos + 8 <= bytes.size();) {
        const char* chunk = bytes.data() + pos;
        const std::size_t size = le32(chunk + 4), body = pos + 8;
        // A chunk that claims more bytes than are left makes the whole file count as unreadable,
        // even if its format was already read.
        if (body + size > bytes.size()) return Wav{};
        if (!std::memcmp(chunk, "fmt ", 4) && size >= 16) {
            // The offsets count from the start of the chunk, so they include its 8-byte header of
            // name and size.
            w.format = le16(chunk + 8);
            w.channels = le16(chunk + 10);
            w.rate = int(le32(chunk + 12));
            w.bits = le16(chunk + 22);
        } else if (!std::memcmp(chunk, "data", 4)) {
            // Reads the data as 16-bit samples whatever the format chunk says; expectPlayablePcm
            // is what checks the bits. An odd last byte is dropped.
            w.samples.resize(size / 2);
            if constexpr (std::endian::native == std::endian::little)
                std::memcpy(w.samples.data(), bytes.data() + body, w.samples.size() * 2);
            else
                for (std::size_t i = 0; i < w.samples.size(); ++i)
                    w.samples[i] = int16_t(le16(bytes.data() + body + 2 * i));
        }
        // RIFF pads chunks to an even length without counting the pad byte in the size: a body of
        // 5 bytes is followed by one more, so the next chunk starts 14 bytes after this one.
        pos = body + size + (size & 1);
    }
    return w;
}

// The environment variable wins over the directory compiled in, and an empty value counts as
// unset.
std::string resource(const std::string& sub, const std::string& name) {
    const char* env = std::getenv("GF_GENERATED_DIR");
    return std::string(env && *env ? env : GF_GENERATED_DIR) + "/desktop/" + sub + "/" + name + ".wav";
}

// Relative to full scale, 32768: a peak of 16384 is about -6 dB. Samples are widened to int before
// abs, since 32768 does not fit in int16_t. Silence or no samples count as a peak of 1, about -90
// dB, which avoids the logarithm of zero.
double peakDb(const Wav& w) {
    int p = 0;
    for (int16_t s : w.samples)
        p = std::max(p, std::abs(int(s)));
    return 20.0 * std::log10(std::max(p, 1) / 32768.0);
}

// Ten times the logarithm of the mean square equals twenty times that of its root, so no root is
// taken. The floor of 1 gives about -90 dB for silence and for no samples at all.
double rmsDb(const Wav& w) {
    double sum = 0.0;
    for (int16_t s : w.samples)
        sum += double(s) * s;
    const double meanSquare = w.samples.empty() ? 0.0 : sum / double(w.samples.size());
    return 10.0 * std::log10(std::max(meanSquare, 1.0) / (32768.0 * 32768.0));
}

void expectPlayablePcm(const Wav& w, const std::string& name) {
    EXPECT_EQ(w.format, 1) << name << ": not PCM (or missing)";
    EXPECT_EQ(w.bits, 16) << name;
    EXPECT_TRUE(w.channels == 1 || w.channels == 2) << name;
    EXPECT_TRUE(w.rate == 22050 || w.rate == 32000 || w.rate == 44100 || w.rate == 48000) << name;
    EXPECT_GT(w.frames(), 0u) << name;
}

struct EffectCase {
    const char* name;
    double minSeconds, maxSeconds;
    // Entries with only three values get this default: at -1 dB the peak may reach about 29204 of
    // 32768.
    double maxPeakDb = -1.0; // headroom: nothing clips, and UI taps stay quiet
};

const EffectCase kEffects[] = {
    {"ui_btn_tap", 0.03, 0.2, -10.0}, {"disabled", 0.15, 0.5, -6.0},
    {"item_pickup", 0.2, 0.8},        {"achievement_unlocked", 0.6, 2.0},
    {"clean_stage", 0.6, 2.5},        {"multikill", 0.3, 1.0},
    {"shotgun_shot", 0.25, 0.6},      {"shotgun_pump", 0.2, 0.45},
    {"shotgun_reload", 0.15, 0.5},    {"shotgun_full", 0.1, 0.4},
    {"player_grunt1", 0.2, 0.6},      {"player_grunt2", 0.2, 0.6},
    {"noammo", 0.02, 0.15},           {"explode_s1", 0.5, 0.8},
    {"explode_s2", 0.5, 0.8},         {"explode_b1", 1.0, 1.6},
    {"explode_b2", 1.0, 1.6},         {"explode_head", 0.15, 0.5},
    {"zombie01", 0.55, 1.45},         {"zombie02", 0.55, 1.45},
    {"zombie03", 0.55, 1.45},         {"zombie04", 0.55, 1.45},
    {"zombie05", 0.55, 1.45},         {"zombie06", 0.55, 1.45},
    {"zombie07", 0.55, 1.45},         {"zombie08", 0.55, 1.45},
    {"zombie09", 0.55, 1.45},         {"zombie10", 0.55, 1.45},
    {"zombie_die01", 0.3, 0.9},       {"zombie_die02", 0.3, 0.9},
    {"zombie_die03", 0.3, 0.9},       {"zombie_die04", 0.3, 0.9},
    {"zombie_die05", 0.3, 0.9},       {"grenade_pin", 0.2, 1.0},
    {"grenade_throw", 0.25, 0.7},     {"grenade_bounce", 0.08, 0.35},
    {"grenade_explode", 1.0, 2.0},
};

class EffectFile : public testing::TestWithParam<EffectCase> {};

TEST_P(EffectFile, IsAudibleUnclippedPcmOfFittingLength) {
    const EffectCase& c = GetParam();
    const Wav w = readWav(resource("sounds", c.name));
    expectPlayablePcm(w, c.name);
    EXPECT_GE(w.seconds(), c.minSeconds) << c.name;
    EXPECT_LE(w.seconds(), c.maxSeconds) << c.name;
    // Together with the next line this leaves a window for the peak: for ui_btn_tap, -20 to -10 dB
    // is roughly 3277 to 10362.
    EXPECT_GT(peakDb(w), -20.0) << c.name << " is (nearly) silent";
    EXPECT_LE(peakDb(w), c.maxPeakDb) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Sounds, EffectFile, testing::ValuesIn(kEffects),
                         [](const testing::TestParamInfo<EffectCase>& info) {
                             // The name becomes part of the test's name, so entries need distinct
                             // names made of letters, digits and underscores.
                             return std::string(info.param.name);
                         });

const char* const kTracks[] = {"music_menu",  "music_game1", "music_game2", "music_game3",
                               "music_game4", "music_game5", "music_game6", "music_game7",
                               "music_game8", "music_game9", "music_game10"};

// The step across the seam (last frame to first) against the largest step within 10 ms on either side:
// a cut tail or a restarted note jumps far out of its neighbourhood, while busy music stays within it.
void expectSeamless(const Wav& w, const std::string& name) {
    // The number of frames in 10 ms, 441 at 44100 Hz. The check below wants more than two such
    // spans, so the one before the seam and the one after it cannot overlap; it also turns away a
    // file with no frames.
    const std::size_t n = w.frames(), near = std::size_t(w.rate / 100);
    ASSERT_GT(n, 2 * near) << name;
    for (int c = 0; c < w.channels; ++c) {
        // Indices wrap round, so step(n - 1) is the jump from the last frame to the first.
        const auto step = [&](std::size_t i) {
            return std::abs(int(w.at((i + 1) % n, c)) - int(w.at(i % n, c)));
        };
        // The seam itself is left out: k = 1 takes step(n - 2) and step(0), its direct neighbours.
        int neighbourhood = 0;
        for (std::size_t k = 1; k <= near; ++k)
            neighbourhood = std::max({neighbourhood, step(n - 1 - k), step(k - 1)});
        // A largest neighbouring step of 400 allows 700 at the seam. The fixed 100 keeps a loop
        // that starts and ends in near silence from failing over a tiny step.
        EXPECT_LE(step(n - 1), 1.5 * neighbourhood + 100)
            << name << " clicks at the loop point, channel " << c;
    }
}

class MusicFile : public testing::TestWithParam<const char*> {};

TEST_P(MusicFile, IsAnAudibleUnclippedSeamlessLoop) {
    const std::string name = GetParam();
    const Wav w = readWav(resource("music", name));
    expectPlayablePcm(w, name);
    EXPECT_GE(w.seconds(), 90.0) << name;
    EXPECT_LE(w.seconds(), 110.0) << name;
    EXPECT_GT(rmsDb(w), -30.0) << name << " is too quiet";
    EXPECT_LE(peakDb(w), -1.0) << name;
    expectSeamless(w, name);
}

INSTANTIATE_TEST_SUITE_P(Music, MusicFile, testing::ValuesIn(kTracks),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

// Level and brightness (the energy of the sample-to-sample steps against the signal's) of 5 s stretches:
// a loop that only repeats its material keeps both within a fraction of a dB.
struct Stretch {
    double levelDb, brightnessDb;
};

// Cuts the track into equal stretches from the start and drops a shorter rest: 92 s in stretches
// of 5 s gives 18.
std::vector<Stretch> stretches(const Wav& w, double seconds) {
    std::vector<Stretch> out;
    const std::size_t n = std::size_t(seconds * w.rate);
    for (std::size_t start = 0; start + n <= w.frames(); start += n) {
        // Starting at 1 keeps a silent stretch from dividing by zero or taking the logarithm of
        // zero.
        double energy = 1.0, steps = 1.0;
        for (std::size_t f = start + 1; f < start + n; ++f) {
            // Adds the first and the last channel. In mono they are the same one, counted twice,
            // so mono measures like stereo with equal sides.
            const double mid = double(w.at(f, 0)) + w.at(f, w.channels - 1);
            const double step = mid - (double(w.at(f - 1, 0)) + w.at(f - 1, w.channels - 1));
            energy += mid * mid;
            steps += step * step;
        }
        // Brightness is a ratio, so loudness all but cancels out: doubling every sample raises the
        // level by 6 dB and leaves the brightness practically unchanged.
        out.push_back({10.0 * std::log10(energy / double(n)), 10.0 * std::log10(steps / energy)});
    }
    return out;
}

TEST_P(MusicFile, ChangesOnTheWayRoundTheLoop) {
    const std::string name = GetParam();
    const std::vector<Stretch> s = stretches(readWav(resource("music", name)), 5.0);
    // Eighteen stretches of 5 s are the 90 s a track must last at least. Stopping here also means
    // that range has elements to point at.
    ASSERT_GE(s.size(), 18u) << name;
    // Takes a pointer to a member, so the same code measures the spread of either field, highest
    // minus lowest.
    const auto range = [&](double Stretch::*field) {
        const auto [lo, hi] = std::minmax_element(
            s.begin(), s.end(), [&](const Stretch& a, const Stretch& b) { return a.*field < b.*field; });
        return (*hi).*field - (*lo).*field;
    };
    EXPECT_GE(range(&Stretch::levelDb), 1.5) << name << ": every stretch at one level";
    EXPECT_GE(range(&Stretch::brightnessDb), 1.5) << name << ": every stretch of one colour";
}

TEST(Music, TracksAreLoudnessMatched) {
    // Each start value lies beyond what rmsDb can return, about -90 to 0 dB, so the first track
    // replaces both.
    double quietest = 0.0, loudest = -200.0;
    for (const char* name : kTracks) {
        const double rms = rmsDb(readWav(resource("music", name)));
        quietest = std::min(quietest, rms);
        loudest = std::max(loudest, rms);
    }
    EXPECT_LE(loudest - quietest, 3.0) << "music levels differ by " << loudest - quietest << " dB";
}

} // namespace
