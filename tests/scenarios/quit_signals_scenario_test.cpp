// The signals that ask a program to end, sent to the real program headless and in SDL's off-screen
// window: TERM, INT, HUP and a logout's TERM and HUP back to back each end the run through the quit path,
// once, as closing the window does: exit 0, one "quit" save in the trace, the store file holding what the
// game held at its end (what it earned since its last save too) and the dump written. So do a signal while
// the game is in the background and one during loading, and a write to a closed standard output kills
// nothing.
#include "Scenario.h"

#include "tests/support/ForkKill.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>

namespace scenario {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// The trace of a running program, read as its lines come.
class TraceFollower {
public:
    explicit TraceFollower(fs::path file) : path(std::move(file)) {}
    ~TraceFollower() {
        if (in) std::fclose(in);
    }
    TraceFollower(const TraceFollower&) = delete;
    TraceFollower& operator=(const TraceFollower&) = delete;

    const std::vector<json>& Events() {
        if (!in) in = std::fopen(path.c_str(), "rb"); // the program makes it once it starts
        if (!in) return events;
        for (int c; (c = std::fgetc(in)) != EOF;) {
            if (c != '\n') {
                partial += char(c);
                continue;
            }
            events.push_back(json::parse(partial, nullptr, false));
            partial.clear();
        }
        std::clearerr(in); // more may come
        return events;
    }

private:
    fs::path path;
    std::FILE* in = nullptr;
    std::string partial;
    std::vector<json> events;
};

bool IsSave(const json& e, const char* reason) {
    return e.is_object() && e.value("event", "") == "save" && e.value("reason", "") == reason;
}

int Count(const std::vector<json>& trace, const char* reason) {
    int n = 0;
    for (const json& e : trace)
        n += IsSave(e, reason);
    return n;
}

// The rows of the store file as the dump shows the store: by key, with their types.
json StoreFile(const fs::path& file) {
    json rows = json::object();
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, type, value FROM user_default", -1, &statement, nullptr);
    while (statement && sqlite3_step(statement) == SQLITE_ROW) {
        auto text = [&](int column) {
            return std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
        };
        const std::string type = text(1), value = text(2);
        rows[text(0)] = type == "int"    ? json(std::stoll(value))
                        : type == "bool" ? json(value == "true")
                                         : json(value);
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

enum class Moment { InPlay, InTheBackground, Loading };

struct SignalCase {
    const char* name;
    std::vector<int> signals;
    Moment moment;
};
void PrintTo(const SignalCase& c, std::ostream* os) {
    *os << c.name;
}

// A store with real progress (the tutorial done, a game left through the pause menu), so that a run on it
// takes its progress at launch: the trace's "init" save.
class QuitSignals : public testing::TestWithParam<SignalCase> {
protected:
    void SetUp() override {
        std::ofstream(s.Dir() / "prepare.txt") << "200 tap 640 360\n260 tap 1235 105\n290 tap 640 571\n";
        const Outcome prepared =
            s.Play(320, {"--start-stage", "1", "--script", (s.Dir() / "prepare.txt").string()});
        ASSERT_EQ(prepared.exitCode, 0);
    }

    fs::path Data() const { return s.Dir() / "data"; }
    fs::path Trace() const { return s.Dir() / "trace.jsonl"; }
    fs::path Dump() const { return s.Dir() / "state.json"; }

    std::vector<std::string> CommandLine(bool window, Moment moment) const {
        std::vector<std::string> args = {GF_GRAVEFIELD,   "--seed",        "7",
                                         "--data-dir",    Data().string(), "--assets",
                                         GF_RESOURCE_DIR, "--trace",       Trace().string(),
                                         "--dump-state",  Dump().string()};
        // Headless runs need a number of frames: one the signal always comes before.
        if (!window) args.insert(args.end(), {"--headless", "--frames", "100000000"});
        const std::string script = (s.Dir() / "script.txt").string();
        switch (moment) {
        case Moment::InPlay:
            args.insert(args.end(), {"--start-stage", "1", "--autoplay"});
            break;
        case Moment::InTheBackground: // away from the game's third frame on
            std::ofstream(script) << "3 background\n";
            args.insert(args.end(), {"--start-stage", "1", "--script", script});
            break;
        case Moment::Loading: // in the background the loading waits
            std::ofstream(script) << "0 background\n";
            args.insert(args.end(), {"--script", script});
            break;
        }
        return args;
    }

    // The moment has come: in play once a zombie has been killed since the progress was taken (so the
    // quit save has something to keep), in the background a while after the game began, during loading
    // as soon as the program writes its trace.
    static bool Ready(const std::vector<json>& trace, Moment moment) {
        bool init = false;
        for (const json& e : trace) {
            if (moment == Moment::Loading) return true;
            if (!e.is_object()) continue;
            if (IsSave(e, "init")) init = true;
            if (init && moment == Moment::InPlay && e.value("event", "") == "kill") return true;
            if (init && moment == Moment::InTheBackground && e.value("scene", "") == "game") return true;
        }
        return false;
    }

    // Runs it and sends the case's signals when the moment has come (`came`), or after two minutes without
    // it; the log in `log`.
    testsupport::ProgramEnd SignalAtTheMoment(bool window, TraceFollower& follower, bool& came,
                                              std::string& log) const {
        const SignalCase& c = GetParam();
        std::vector<std::string> environment;
        if (window) // SDL's D-Bus and GL driver keep memory of their own to the end (see README)
            environment = {
                "SDL_VIDEODRIVER=offscreen", "SDL_RENDER_DRIVER=software", "SDL_FRAMEBUFFER_ACCELERATION=0",
                "LSAN_OPTIONS=suppressions=" GF_TEST_SOURCE_DIR "/../../scripts/lsan-third-party.supp"};
        const auto start = std::chrono::steady_clock::now();
        std::optional<std::chrono::steady_clock::time_point> ready;
        // Away from the third frame: time for a few frames more, at the window's pace.
        const auto settle = std::chrono::milliseconds(c.moment == Moment::InTheBackground ? 500 : 0);
        const testsupport::ProgramEnd end = testsupport::SignalProgram(
            CommandLine(window, c.moment), environment, (s.Dir() / "log.txt").string(),
            [&] {
                const auto now = std::chrono::steady_clock::now();
                if (!ready && Ready(follower.Events(), c.moment)) ready = now;
                came = ready && now - *ready >= settle;
                return came || now - start > std::chrono::minutes(2);
            },
            c.signals);
        std::ifstream in(s.Dir() / "log.txt");
        std::stringstream text;
        text << in.rdbuf();
        log = text.str();
        return end;
    }

    void Run(bool window) {
        const Moment moment = GetParam().moment;
        TraceFollower follower(Trace());
        std::string log;
        bool came = false;
        const testsupport::ProgramEnd end = SignalAtTheMoment(window, follower, came, log);
        ASSERT_TRUE(end.signalled) << "it ended before the moment came\n" << log;
        ASSERT_TRUE(came) << "the moment never came\n" << log;
        ASSERT_FALSE(end.killed) << "it did not end after the signal\n" << log;
        ASSERT_TRUE(WIFEXITED(end.status)) << "ended by signal " << WTERMSIG(end.status) << "\n" << log;
        EXPECT_EQ(WEXITSTATUS(end.status), 0) << log;
        std::ifstream dumpFile(Dump());
        const json dump = json::parse(dumpFile, nullptr, false);
        ASSERT_TRUE(dump.is_object()) << "no dump";
        if (moment == Moment::Loading) { // what a quit at launch saves is the game's own affair
            for (const json& e : follower.Events())
                EXPECT_EQ(e.value("scene", "loading"), "loading") << "the loading never ended";
            return;
        }
        EXPECT_EQ(Count(follower.Events(), "quit"), 1);
        const json store = StoreFile(Data() / "UserDefault.sqlite");
        EXPECT_EQ(store, dump["store"]) << "the store file holds what the game held at its end";
        EXPECT_TRUE(moment != Moment::InPlay || store.value("TotalKills", 0) > 0) << "the kills are kept";
        EXPECT_TRUE(moment != Moment::InTheBackground || dump["play"]["menu"] == 0)
            << "away, in the pause menu";
        EXPECT_TRUE(!window || store.contains("WindowWidth")) << "the window's placement is kept";
    }

    Scenario s;
};

class HeadlessQuitSignals : public QuitSignals {};
class WindowQuitSignals : public QuitSignals {};

TEST_P(HeadlessQuitSignals, EndTheRunThroughTheQuitPath) {
    Run(false);
}

TEST_P(WindowQuitSignals, EndTheRunThroughTheQuitPath) {
    Run(true);
}

const SignalCase kCases[] = {
    {"Term", {SIGTERM}, Moment::InPlay},
    {"Int", {SIGINT}, Moment::InPlay},
    {"Hup", {SIGHUP}, Moment::InPlay},
    {"TermThenHupAsALogoutSends", {SIGTERM, SIGHUP}, Moment::InPlay},
    {"TermInTheBackground", {SIGTERM}, Moment::InTheBackground},
    {"TermDuringLoading", {SIGTERM}, Moment::Loading},
};
std::string CaseName(const testing::TestParamInfo<SignalCase>& info) {
    return info.param.name;
}
INSTANTIATE_TEST_SUITE_P(Signals, HeadlessQuitSignals, testing::ValuesIn(kCases), CaseName);
INSTANTIATE_TEST_SUITE_P(Signals, WindowQuitSignals, testing::ValuesIn(kCases), CaseName);

// MORE GAMES writes its link to standard output, here a pipe nobody reads any more: the write fails and
// the game goes on to its QUIT.
TEST(ClosedOutputScenario, AWriteToAClosedPipeKillsNothing) {
    Scenario s;
    std::ofstream(s.Dir() / "script.txt") << "60 tap 1240 45\n"  // OPTIONS
                                             "100 tap 640 485\n" // MORE GAMES
                                             "150 quit\n";
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    close(fds[0]);
    const std::string trace = (s.Dir() / "trace.jsonl").string();
    const testsupport::ProgramEnd end = testsupport::SignalProgram(
        {GF_GRAVEFIELD, "--headless", "--frames", "300", "--data-dir", (s.Dir() / "data").string(),
         "--assets", GF_RESOURCE_DIR, "--script", (s.Dir() / "script.txt").string(), "--trace", trace},
        {}, (s.Dir() / "log.txt").string(), [] { return false; }, {}, 60, fds[1]);
    close(fds[1]);
    ASSERT_TRUE(WIFEXITED(end.status)) << "ended by signal " << WTERMSIG(end.status);
    EXPECT_EQ(WEXITSTATUS(end.status), 0);
    EXPECT_EQ(Count(ReadTrace(trace), "quit"), 1);
}

} // namespace
} // namespace scenario
