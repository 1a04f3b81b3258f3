// A recorded game's file: what goes in comes out, and a damaged or foreign file is refused with its reason;
// the library keeps the last 10 and the 10 best, within its size, and never leaves a broken file.
#include "Common/Trace.h"
#include "host/common/replay/ReplayCodec.h"
#include "host/common/replay/ReplayLibrary.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <set>

namespace fs = std::filesystem;
using namespace host::replay;

namespace {

// Checks the recording codec and the library that stores its files, all from one made-up
// recording. The codec tests encode that recording and decode it again, whole or with altered
// bytes, and compare fields or statuses. The library tests keep variants with different scores and
// times in a temporary folder, then compare the ids the library lists with those expected to stay.
// What it dropped is read from trace events, since the fixture is itself the trace sink while a
// test runs.
Recording SampleRecording(int score = 120, std::int64_t time = 1'800'000'000, int frames = 300) {
    Recording rec;
    // The last field is the frame count, taken from the same parameter as the loop that fills the
    // frames, so the two agree.
    rec.summary = {score, 4, 2, time, std::uint32_t(frames)};
    rec.frameWidth = 1280;
    rec.frameHeight = 720;
    rec.continued = true;
    rec.startedInStep = true;
    rec.firstWave = 3;
    rec.randomBefore = {1, 2, 3};
    rec.randomAfter = {0xffff, 0, 0x1234};
    rec.startDt = 1.0f / 60;
    rec.buttonTimers = {0.1f, 0.15f, -0.01f};
    rec.playTime = 1234.5f;
    rec.store["BestScore"] = {engine::UserDefault::Type::Int, "99"};
    rec.store["TutorialDone"] = {engine::UserDefault::Type::Bool, "true"};
    // The space and the line break show that stored text survives even where it holds characters a
    // text format might split on.
    rec.store["ImpSC"] = {engine::UserDefault::Type::String, "a b\nc"};
    for (int i = 0; i < frames; ++i)
        rec.frames.push_back({i % 7 ? 1.0f / 60 : 0.021f, {}});
    // Every kind, and pointer steps both ways.
    rec.frames[0].events = {{EventKind::TOUCH_BEGAN, 0, 10.25f, 700.5f},
                            {EventKind::TOUCH_MOVED, 0, 11, 699}};
    rec.frames[1].events = {{EventKind::TOUCH_ENDED, 0, 12, 698},
                            {EventKind::MOUSE_MOVED, 0, 640, 360},
                            {EventKind::MOUSE_MOVED, 0, 20, 700},
                            {EventKind::RIGHT_DOWN, 0, 5, 6},
                            {EventKind::RIGHT_UP, 0, 5, 6}};
    // Indexing is unchecked, so a caller must ask for at least 151 frames; the default 300 is
    // enough.
    rec.frames[150].events = {{EventKind::KEY_DOWN, 41},
                              {EventKind::KEY_UP, 41},
                              {EventKind::PAD_DOWN, 3},
                              {EventKind::PAD_UP, 3},
                              {EventKind::PAD_STICK, 1, -0.5f, 0.75f},
                              {EventKind::PAD_CONNECTED, 1},
                              {EventKind::BACKGROUND},
                              {EventKind::FOREGROUND},
                              {EventKind::FULLSCREEN, 1},
                              {EventKind::TOUCH_CANCELLED, 0, 3, 4}};
    // One checksum for each full interval: counting starts at 1, so a recording shorter than an
    // interval has none and a partial interval at the end adds none. The product is unsigned and
    // wraps, giving spread-out values that differ from one another.
    for (int i = 1; i * int(kCheckpointInterval) <= frames; ++i)
        rec.checksums.push_back(0x9e3779b9u * i);
    return rec;
}

TEST(ReplayFile, ComesBackAsItWent) {
    const Recording rec = SampleRecording();
    Recording back;
    // A failed decode stops the test here, as comparing a half-filled recording would only add
    // noise.
    ASSERT_EQ(decode(encode(rec), back).status, DecodeStatus::OK);
    EXPECT_EQ(back.summary, rec.summary);
    EXPECT_EQ(back.frames, rec.frames);
    EXPECT_EQ(back.checksums, rec.checksums);
    EXPECT_EQ(back.randomBefore, rec.randomBefore);
    EXPECT_EQ(back.randomAfter, rec.randomAfter);
    EXPECT_EQ(back.startDt, rec.startDt);
    EXPECT_EQ(back.buttonTimers, rec.buttonTimers);
    EXPECT_EQ(back.playTime, rec.playTime);
    EXPECT_TRUE(back.continued && back.startedInStep);
    EXPECT_EQ(back.firstWave, 3);
    // The size must be checked before the lookups below, because operator[] on the map would add a
    // missing key and hide its absence.
    ASSERT_EQ(back.store.size(), rec.store.size());
    EXPECT_EQ(back.store["ImpSC"].text, "a b\nc");
    EXPECT_EQ(back.store["TutorialDone"].type, engine::UserDefault::Type::Bool);
}

// A ten-minute game of a person's pace: the pointer moving most frames, a shot a second.
TEST(ReplayFile, TenMinutesTakeLessThan100KB) {
    Recording rec = SampleRecording(5000, 1'800'000'000, 36000);
    for (int i = 0; i < 36000; ++i) {
        // Replaces whatever events the sample put in the frame. x runs over 600 to 660 and y over
        // 300 to 312, so steps are mostly small, with a jump back at each wrap.
        rec.frames[i].events = {{EventKind::MOUSE_MOVED, 0, float(600 + (i * 7) % 61), float(300 + i % 13)}};
        // A press on frames 0, 60, 120 and so on, released five frames later: 600 shots in 36000
        // frames.
        if (i % 60 == 0)
            rec.frames[i].events.push_back({EventKind::TOUCH_BEGAN, 0, 600.5f + i % 61, 300.25f + i % 13});
        if (i % 60 == 5)
            rec.frames[i].events.push_back({EventKind::TOUCH_ENDED, 0, 600.5f + i % 61, 300.25f + i % 13});
    }
    // 102400 bytes over 36000 frames leaves under 3 bytes a frame, events included.
    EXPECT_LT(encode(rec).size(), 100u * 1024);
}

TEST(ReplayFile, RefusesWhatIsNotItsOwn) {
    const std::string good = encode(SampleRecording());
    struct Case {
        const char* what;
        std::string bytes;
        DecodeStatus status;
    };
    std::string otherFormat = good, otherSimulation = good, flipped = good;
    // Bytes 4 and 6 hold the format and simulation versions. The rest of the file stays as
    // encoded, and the expected status names the version, not damage.
    otherFormat[4] = char(kFormatVersion + 1);
    otherSimulation[6] = char(kSimulationVersion + 1);
    // Flips a single bit and leaves the length alone, so a size check could not notice it.
    flipped[good.size() / 2] ^= 0x40;
    const Case cases[] = {
        {"empty", "", DecodeStatus::DAMAGED},
        {"not a recording", "PNG\x89 and more bytes than a header needs, surely", DecodeStatus::DAMAGED},
        {"cut short", good.substr(0, good.size() - 3), DecodeStatus::DAMAGED},
        {"one byte changed", flipped, DecodeStatus::DAMAGED},
        {"another format", otherFormat, DecodeStatus::OTHER_FORMAT},
        {"another simulation", otherSimulation, DecodeStatus::OTHER_SIMULATION},
    };
    for (const Case& c : cases) {
        Recording out;
        const Decoded d = decode(c.bytes, out);
        EXPECT_EQ(d.status, c.status) << c.what;
        EXPECT_FALSE(d.error.empty()) << c.what;
    }
}

class ReplayLibraryTest : public ::testing::Test, public TraceSink {
protected:
    void SetUp() override { Trace::SetSink(this); }
    void TearDown() override { Trace::SetSink(nullptr); }
    void WriteEvent(const char* event, const nlohmann::ordered_json& fields) override {
        // The event name is tested first, since other events may lack these fields and a const
        // lookup of a missing key is not allowed.
        if (std::string(event) == "recording" && fields["what"] == "removed") removed.insert(fields["id"]);
    }
    std::set<std::string> Ids() const {
        std::set<std::string> ids;
        for (const LibraryEntry& e : library.best())
            ids.insert(e.id);
        return ids;
    }

    // Must be declared before the library, whose initializer asks it for a path; destruction runs
    // in reverse, so the folder outlives the library.
    testsupport::TempFolder dir{"gf-replays"};
    ReplayLibrary library{dir.file("replays")};
    std::set<std::string> removed;
};

// 30 games, one a minute, the best of them the earliest: the 10 last stay, and the 10 best of the rest.
TEST_F(ReplayLibraryTest, KeepsTheLastTenAndTheTenBest) {
    std::vector<std::string> ids;
    std::string error;
    for (int i = 0; i < 30; ++i) {
        // Scores fall from 1000 to 710 while times rise, so best and last are opposite ends. Up to
        // game 19 the two groups cover everything; keeping game 20 pushes out game 10, and so on
        // until game 29 pushes out game 19.
        ids.push_back(library.keep(SampleRecording(1000 - 10 * i, 1'800'000'000 + 60 * i), error));
        ASSERT_FALSE(ids.back().empty()) << error;
    }
    std::set<std::string> expected(ids.begin(), ids.begin() + 10); // the best
    expected.insert(ids.end() - 10, ids.end());                    // the last
    EXPECT_EQ(Ids(), expected);
    // An exact match: games 10 to 19 were reported removed, and no others.
    EXPECT_EQ(removed, std::set<std::string>(ids.begin() + 10, ids.end() - 10));
    EXPECT_EQ(library.best().front().summary.score, 1000);
    for (const fs::directory_entry& f : fs::directory_iterator(library.getFolder()))
        EXPECT_EQ(f.path().extension(), ".gfr") << f.path();
}

// Big games: what the 5 MB leave room for, the worst going first; the newest always stays.
TEST_F(ReplayLibraryTest, StaysWithinItsSize) {
    std::string error;
    Recording big = SampleRecording(0, 0, 60000);
    std::uint32_t noise = 1;
    for (Frame& f : big.frames) {
        // Unsigned arithmetic wraps, giving the same scattered sequence on every run. Such
        // coordinates leave little pattern to compress, which keeps the file big.
        noise = noise * 1664525u + 1013904223u;
        f.events = {{EventKind::TOUCH_MOVED, 0, float(noise >> 8) / 7.0f, float(noise & 0xffff) / 3.0f}};
    }
    ASSERT_GT(encode(big).size() * 20, ReplayLibrary::kMaxBytes); // all of them would not fit
    std::string last;
    for (int i = 0; i < 20; ++i) {
        // Even games score 500 down to 482, odd ones 51 up to 69. The last, game 19, has 69, below
        // all the even games, so its score alone would not favour it.
        big.summary.score = i % 2 ? 50 + i : 500 - i;
        big.summary.time = 1'800'000'000 + i;
        last = library.keep(big, error);
        ASSERT_FALSE(last.empty()) << error;
    }
    std::uintmax_t total = 0;
    for (const LibraryEntry& e : library.best())
        total += e.bytes;
    EXPECT_LE(total, ReplayLibrary::kMaxBytes);
    EXPECT_TRUE(Ids().count(last));
    EXPECT_LT(Ids().size(), 20u);
}

// A crash's temporary file and a damaged recording go at the next keep; a damaged one is never listed.
TEST_F(ReplayLibraryTest, DropsWhatCannotBeWatched) {
    std::string error;
    const std::string first = library.keep(SampleRecording(), error);
    ASSERT_TRUE(writeFileSafely(library.pathOf("20000101-000000"), "GFRP damaged", error)) << error;
    ASSERT_TRUE(writeFileSafely(library.getFolder() + "/x.gfr.tmp", "half", error)) << error;
    // The damaged file is still on disk at this point; listing passes over it without needing a
    // keep first.
    EXPECT_EQ(Ids(), std::set<std::string>{first});
    Recording out;
    EXPECT_EQ(library.load("20000101-000000", out).status, DecodeStatus::DAMAGED);
    // This path leads back to the good recording, so the refusal comes from the form of the id and
    // not from the file's bytes.
    EXPECT_EQ(library.load("../replays/" + first, out).status, DecodeStatus::DAMAGED);
    library.keep(SampleRecording(5, 1'900'000'000), error);
    EXPECT_FALSE(fs::exists(library.pathOf("20000101-000000")));
    EXPECT_FALSE(fs::exists(library.getFolder() + "/x.gfr.tmp"));
    // The cleanup took the broken files and left the earlier good recording playable.
    EXPECT_EQ(library.load(first, out).status, DecodeStatus::OK);
}

} // namespace
