// Recorded games through the real program: a game recorded, played back by --replay with the same trace
// and checked by --verify; files it cannot play refused with one line and their exit status; the attract
// mode after 30 s on the menus, ended by any input, and nothing it plays reaching the store.
#include "host/common/replay/ReplayCodec.h"
#include "host/common/replay/ReplayLibrary.h"
#include "tests/support/FormatCheck.h"
#include "tests/support/TempFolder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

extern char** environ;

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<json> ReadTrace(const fs::path& path) {
    std::vector<json> events;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        events.push_back(json::parse(line));
    return events;
}

// The store's rows, as SQLite holds them.
std::map<std::string, std::string> StoreRows(const fs::path& file) {
    std::map<std::string, std::string> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "SELECT key, type || ':' || value FROM user_default", -1, &st, nullptr);
        while (st && sqlite3_step(st) == SQLITE_ROW)
            rows[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))] =
                reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return rows;
}

// A game a person could play: the tutorial's tap, shots at the zombies' way, a pointer that moves, a
// reload and a grenade, the pause menu and back; the window closed at the end.
constexpr const char* kGame = "200 tap 640 360\n"
                              "300 move 900 300\n"
                              "301 move 905 310\n"
                              "400 tap 900 300\n"
                              "460 tap 1000 400\n"
                              "520 tap 1100 350\n"
                              "600 key 21\n"
                              "700 tap 1000 300\n"
                              "760 key 10\n"
                              "800 tap 1150 420\n"
                              "900 key 19\n"
                              "960 key 19\n"
                              "1000 tap 1200 500\n"
                              "1100 tap 1000 250\n"
                              "1300 quit\n";

class ReplayRun : public ::testing::Test {
protected:
    // Runs the program (headless unless `window` names the environment of a window's run); returns its
    // exit code, with its output in files.
    int Run(std::vector<std::string> args, const std::vector<std::string>& window = {}) {
        args.insert(args.begin(), {GF_GRAVEFIELD, "--assets", GF_RESOURCE_DIR});
        if (window.empty()) args.insert(args.begin() + 1, "--headless");
        std::vector<std::string> env(window);
        for (char** e = environ; *e; ++e)
            env.push_back(*e);
        std::vector<char*> envp;
        for (std::string& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, dir.file("stdout").c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_addopen(&files, 2, dir.file("stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        pid_t pid = 0;
        const int rc = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&files);
        if (rc != 0) return -1;
        int status = 0;
        waitpid(pid, &status, 0);
        const std::string problems =
            testsupport::FormatProblems({{dir.file("trace.jsonl")}, {dir.file("dump.json")}});
        EXPECT_TRUE(problems.empty()) << problems;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Err() const { return ReadText(dir.path() / "stderr"); }
    std::string Out() const { return ReadText(dir.path() / "stdout"); }

    // The game above recorded, on its own data folder; the recording's path.
    fs::path Record(const std::string& data, const std::string& trace = "") {
        std::ofstream(dir.file("game.txt")) << kGame;
        std::vector<std::string> args{"--frames",           "1500",       "--seed",      "5",
                                      "--start-stage",      "1",          "--record",    "--script",
                                      dir.file("game.txt"), "--data-dir", dir.file(data)};
        if (!trace.empty()) args.insert(args.end(), {"--trace", trace});
        EXPECT_EQ(Run(args), 0) << Err();
        for (const fs::directory_entry& f : fs::directory_iterator(dir.path() / data / "replays"))
            return f.path();
        ADD_FAILURE() << "no recording kept";
        return {};
    }

    testsupport::TempFolder dir{"gf-replay"};
};

// The events a game's trace and its replay's must share, from the game's start, and how many kills.
std::vector<json> GameEvents(const std::vector<json>& trace, long from, long to) {
    static const std::set<std::string> kinds{"wave",  "spawn",  "item",   "kill",   "bonus",
                                             "score", "banner", "player", "grenade"};
    std::vector<json> events;
    for (json e : trace) {
        const long frame = e["frame"].get<long>() - from;
        // A score reset is about the game before, which a replay has not played.
        if (!kinds.count(e["event"]) || frame < 0 || frame > to || e.value("reset", false)) continue;
        e["frame"] = frame;
        events.push_back(e);
    }
    return events;
}

TEST_F(ReplayRun, PlaysTheGameAgainWithItsTrace) {
    const fs::path file = Record("data", dir.file("game.jsonl"));
    const std::vector<json> game = ReadTrace(dir.file("game.jsonl"));
    long start = -1, end = -1;
    for (const json& e : game)
        if (e["event"] == "recording") (e["what"] == "started" ? start : end) = e["frame"].get<long>();
    ASSERT_GE(start, 0);
    ASSERT_GT(end, start);

    // Another seed, and no data folder at all: everything comes from the file.
    ASSERT_EQ(Run({"--replay", file.string(), "--seed", "99", "--trace", dir.file("trace.jsonl"),
                   "--dump-state", dir.file("dump.json")}),
              0)
        << Err();
    const std::vector<json> replay = ReadTrace(dir.file("trace.jsonl"));
    const std::vector<json> expected = GameEvents(game, start, end - start);
    EXPECT_EQ(GameEvents(replay, 0, end - start), expected);
    EXPECT_GT(
        std::count_if(expected.begin(), expected.end(), [](const json& e) { return e["event"] == "kill"; }),
        0);
    ASSERT_FALSE(replay.empty());
    EXPECT_EQ(replay.front()["event"], "replay"); // nothing from before the game
    EXPECT_EQ(replay.back()["event"], "replay");
    EXPECT_EQ(replay.back()["reproduced"], true);
    for (const json& e : replay)
        EXPECT_NE(e["event"], "save") << e;

    ASSERT_EQ(Run({"--verify", file.string()}), 0) << Err();
    const json line = json::parse(Out());
    EXPECT_EQ(line["reproduced"], true);
    EXPECT_EQ(line["score"], line["recordedScore"]);
    EXPECT_GT(line["score"].get<int>(), 0);
    EXPECT_EQ(line["frames"].get<long>(), end - start + 1);
}

// A person's game in a window (SDL's off-screen one, its input from a script through the window's own loop
// and its steps paced by the clock) is recorded without asking, and plays back headless the same.
TEST_F(ReplayRun, AWindowsGameReplaysHeadless) {
    // Short: the window runs in real time.
    std::ofstream(dir.file("game.txt"))
        << "60 tap 640 360\n150 move 900 300\n200 tap 900 300\n260 key 21\n300 tap 1100 350\n380 quit\n";
    ASSERT_EQ(Run({"--frames", "420", "--size", "1280x720", "--start-stage", "1", "--script",
                   dir.file("game.txt"), "--data-dir", dir.file("data"), "--trace", dir.file("window.jsonl")},
                  {"SDL_VIDEODRIVER=offscreen", "SDL_RENDER_DRIVER=software",
                   "SDL_FRAMEBUFFER_ACCELERATION=0", "LSAN_OPTIONS=suppressions=" GF_LSAN_SUPPRESSIONS}),
              0)
        << Err();
    const std::vector<json> game = ReadTrace(dir.file("window.jsonl"));
    long start = -1, end = -1;
    for (const json& e : game)
        if (e["event"] == "recording") (e["what"] == "started" ? start : end) = e["frame"].get<long>();
    ASSERT_GE(start, 0);
    ASSERT_GT(end, start);
    fs::path file;
    for (const fs::directory_entry& f : fs::directory_iterator(dir.path() / "data" / "replays"))
        file = f.path();
    ASSERT_EQ(Run({"--replay", file.string(), "--trace", dir.file("trace.jsonl")}), 0) << Err();
    const std::vector<json> expected = GameEvents(game, start, end - start);
    EXPECT_EQ(GameEvents(ReadTrace(dir.file("trace.jsonl")), 0, end - start), expected);
    EXPECT_TRUE(
        std::any_of(expected.begin(), expected.end(), [](const json& e) { return e["event"] == "spawn"; }));
}

// One line says why and at which frame; the status says what kind of failure it was.
TEST_F(ReplayRun, RefusesWhatItCannotPlay) {
    const fs::path file = Record("data");
    const std::string good = ReadText(file);
    host::replay::Recording rec;
    ASSERT_EQ(host::replay::decode(good, rec).status, host::replay::DecodeStatus::OK);
    // A shot that went elsewhere: the game goes its own way from there.
    for (host::replay::Frame& f : rec.frames)
        for (host::replay::InputEvent& e : f.events)
            if (e.kind == host::replay::EventKind::TOUCH_BEGAN) e.y = 20;
    std::string otherVersion = good;
    otherVersion[6] = char(otherVersion[6] + 1);
    struct Case {
        const char* what;
        std::string bytes;
        int status;
        const char* says;
    };
    const Case cases[] = {
        {"diverged", host::replay::encode(rec), 3,
         "diverged: the game's state differs from the recording's, at frame "},
        {"cut short", good.substr(0, good.size() / 2), 4, "damaged: cut short or too long, at frame 0"},
        {"another simulation", otherVersion, 5, "another version: recorded by simulation version"},
    };
    for (const Case& c : cases) {
        std::ofstream(dir.file("edited.gfr"), std::ios::binary) << c.bytes;
        for (const char* how : {"--replay", "--verify"}) {
            EXPECT_EQ(Run({how, dir.file("edited.gfr")}), c.status) << c.what << " " << how;
            EXPECT_NE(Err().find(std::string("replay ") + dir.file("edited.gfr") + ": " + c.says),
                      std::string::npos)
                << c.what << " " << how << ": " << Err();
        }
    }
}

class AttractMode : public ReplayRun {
protected:
    // A folder with the game's recording and a store that has never seen that game.
    void SetUp() override {
        const fs::path file = Record("recorded");
        fs::create_directories(dir.path() / "data" / "replays");
        fs::copy_file(file, dir.path() / "data" / "replays" / file.filename());
    }
    int Idle(int frames, const std::string& script, const std::string& data = "data",
             const char* seed = nullptr) {
        std::ofstream(dir.file("idle.txt")) << script;
        std::vector<std::string> args{
            "--frames",     std::to_string(frames), "--data-dir", dir.file(data),
            "--script",     dir.file("idle.txt"),   "--trace",    dir.file("trace.jsonl"),
            "--dump-state", dir.file("dump.json")};
        if (seed) args.insert(args.end(), {"--seed", seed});
        return Run(args);
    }
    std::map<std::string, std::string> Store(const std::string& data = "data") const {
        return StoreRows(dir.path() / data / "UserDefault.sqlite");
    }
    json Dump() const { return json::parse(ReadText(dir.path() / "dump.json")); }
    std::vector<json> Replays() const {
        std::vector<json> events;
        for (const json& e : ReadTrace(dir.file("trace.jsonl")))
            if (e["event"] == "replay") events.push_back(e);
        return events;
    }
};

TEST_F(AttractMode, PlaysTheBestGameAfterThirtySecondsIdle) {
    ASSERT_EQ(Idle(3600, "1700 move 10 10\n"), 0) << Err(); // the idle time starts again at 1700
    const std::vector<json> events = Replays();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["what"], "start");
    EXPECT_EQ(events[1]["frame"], 3599); // only the run's end ends it
    EXPECT_EQ(events[0]["demo"], true);
    EXPECT_GE(events[0]["frame"].get<int>(), 1700 + 1800);
    EXPECT_LE(events[0]["frame"].get<int>(), 1700 + 1802);
    const json dump = Dump();
    EXPECT_EQ(dump["replay"]["running"], true);
    EXPECT_EQ(dump["replay"]["demo"], true);
    EXPECT_EQ(dump["scene"], "game");
}

// Any input ends it, back on the menus; the store holds what the same run without a recording leaves, the
// quit's save included: none of the demo's points, kills or best score.
TEST_F(AttractMode, AnyInputEndsItAndTheStoreNeverSeesIt) {
    struct Case {
        const char* what;
        const char* script;
        bool menusShown; // the program quits before the menus are back on screen
    };
    const Case cases[] = {{"a click", "2400 tap 640 360\n2500 quit\n", true},
                          {"a key", "2400 key 81\n2500 quit\n", true},
                          {"a pad's button", "2300 padadd\n2400 pad b\n2500 quit\n", true},
                          {"quitting while it plays", "2400 quit\n", false}};
    for (const Case& c : cases) {
        // The control: the same run with no attract mode at all (a move keeps its menus from idling).
        ASSERT_EQ(
            Idle(2600, std::string("1000 move 10 10\n") + c.script, "control" + std::to_string(&c - cases)),
            0)
            << c.what << ": " << Err();
        const auto expected = Store("control" + std::to_string(&c - cases));
        ASSERT_TRUE(expected.count("BestScore")) << c.what;
        fs::remove(dir.path() / "data" / "UserDefault.sqlite");
        ASSERT_EQ(Idle(2600, c.script), 0) << c.what << ": " << Err();
        const std::vector<json> events = Replays();
        ASSERT_EQ(events.size(), 2u) << c.what;
        EXPECT_EQ(events[1]["what"], "end") << c.what;
        EXPECT_EQ(events[1]["frame"], 2400) << c.what;
        const json dump = Dump();
        EXPECT_EQ(dump["replay"]["running"], false) << c.what;
        if (c.menusShown) {
            EXPECT_EQ(dump["scene"], "menu") << c.what;
        }
        EXPECT_EQ(Store(), expected) << c.what;
    }
}

// With nothing recorded yet the demo is an autoplayed game: it plays, any input ends it, and the store is
// what a run without the attract mode leaves.
TEST_F(AttractMode, WithNothingRecordedTheAutoplayerPlaysTheDemo) {
    const std::string script = "2600 key 81\n2700 quit\n";
    ASSERT_EQ(Idle(2800, "1000 move 10 10\n" + script, "control", "4"), 0) << Err();
    ASSERT_EQ(Idle(2800, script, "fresh", "4"), 0) << Err();
    const std::vector<json> events = Replays();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["id"], "demo");
    EXPECT_EQ(events[0]["demo"], true);
    EXPECT_EQ(events[1]["frame"], 2600);
    int scored = 0; // seeded so that the demo's autoplayer kills within its time
    for (const json& e : ReadTrace(dir.file("trace.jsonl")))
        scored += e["event"] == "score" && !e.value("reset", false) && e["frame"] > events[0]["frame"] &&
                  e["frame"] < events[1]["frame"];
    EXPECT_GT(scored, 0) << "the autoplayer played the demo";
    EXPECT_EQ(Dump()["scene"], "menu");
    EXPECT_EQ(Store("fresh"), Store("control"));
}

} // namespace

namespace {

// The options panel open and a button chosen by a key: after the demo the menus are as they were just
// before it, and the menu music plays again.
TEST_F(AttractMode, ReturnsToTheMenusAsTheyWereLeft) {
    const std::string leftSo = "10 tap 1215 62\n20 key 81\n";
    ASSERT_EQ(Idle(1700, leftSo), 0) << Err();
    const json before = Dump();
    ASSERT_EQ(before["menu"]["panel"], 1);
    ASSERT_EQ(before["menu"]["focusShown"], true);
    ASSERT_EQ(Idle(2300, leftSo + "2200 key 81\n"), 0) << Err();
    const json after = Dump();
    ASSERT_EQ(Replays().size(), 2u);
    EXPECT_EQ(after["menu"], before["menu"]);
    EXPECT_EQ(after["music"]["playing"], before["music"]["playing"]);
    const json& history = after["music"]["history"];
    ASSERT_GE(history.size(), 2u);
    EXPECT_EQ(history.back(), before["music"]["playing"]); // the game's music, then the menu's again
}

} // namespace
