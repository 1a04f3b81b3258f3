// The real program in a window under a real window manager (openbox on Xvfb, which scripts/install-deps
// installs): a window manager puts the frame round the window where the program asks, so the place kept
// must be the frame's, or every start opens the window a title bar lower than the last.
#include "Scenario.h"

#include "tests/support/ForkKill.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <string>

namespace scenario {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Xvfb on a display of its choosing with openbox managing it, for as long as it lives.
class ManagedDisplay {
public:
    explicit ManagedDisplay(const fs::path& dir) {
        int fds[2];
        if (pipe(fds) != 0) return;
        xvfb = fork();
        if (xvfb == 0) {
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24", "-nolisten",
                   "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        char text[16] = {};
        const ssize_t n = read(fds[0], text, sizeof text - 1); // the display's number, once it listens
        close(fds[0]);
        if (n <= 0) return;
        display = ":" + std::string(text, size_t(n - 1));
        const fs::path ready = dir / "wm-ready";
        openbox = fork();
        if (openbox == 0) {
            setenv("DISPLAY", display.c_str(), 1);
            const int quiet = open((dir / "openbox.log").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
            const std::string startup = "touch " + ready.string();
            execlp("openbox", "openbox", "--startup", startup.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        for (int i = 0; i < 1000 && !fs::exists(ready); ++i)
            usleep(10000);
        managed = fs::exists(ready);
    }
    ~ManagedDisplay() {
        for (const pid_t pid : {openbox, xvfb}) {
            if (pid <= 0) continue;
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }
    ManagedDisplay(const ManagedDisplay&) = delete;
    ManagedDisplay& operator=(const ManagedDisplay&) = delete;

    bool Managed() const { return managed; }
    const std::string& Name() const { return display; }

private:
    pid_t xvfb = -1, openbox = -1;
    std::string display;
    bool managed = false;
};

// The integer under `key` in the store file, -1 without one.
long StoredInteger(const fs::path& file, const char* key) {
    sqlite3* db = nullptr;
    long value = -1;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT value FROM user_default WHERE key = ?", -1, &statement, nullptr) ==
            SQLITE_OK) {
        sqlite3_bind_text(statement, 1, key, -1, SQLITE_STATIC);
        if (sqlite3_step(statement) == SQLITE_ROW) value = sqlite3_column_int64(statement, 0);
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return value;
}

struct Place {
    long storedX, storedY; // where the next run opens the window
    int x, y;              // where its content was, as the dump has it
    bool operator==(const Place&) const = default;
};

TEST(WindowPlacementScenario, EachStartOpensTheWindowWhereTheLastLeftIt) {
    Scenario s;
    ManagedDisplay display(s.Dir());
    ASSERT_TRUE(display.Managed()) << "no Xvfb with openbox (scripts/install-deps installs them)";
    const fs::path data = s.Dir() / "data", dump = s.Dir() / "state.json", log = s.Dir() / "log.txt";
    std::vector<Place> places;
    for (int run = 0; run < 3; ++run) {
        const testsupport::ProgramEnd end = testsupport::RunProgram(
            // Long enough for the window manager to have framed the window even on a loaded machine.
            {GF_GRAVEFIELD, "--frames", "240", "--data-dir", data.string(), "--assets", GF_RESOURCE_DIR,
             "--dump-state", dump.string()},
            {"DISPLAY=" + display.Name(), "SDL_VIDEODRIVER=x11", "SDL_RENDER_DRIVER=software",
             "SDL_FRAMEBUFFER_ACCELERATION=0",
             "LSAN_OPTIONS=suppressions=" GF_TEST_SOURCE_DIR "/../../scripts/lsan-third-party.supp"},
            log.string());
        std::ifstream logText(log);
        ASSERT_TRUE(WIFEXITED(end.status) && WEXITSTATUS(end.status) == 0) << logText.rdbuf();
        std::ifstream in(dump);
        const json window = json::parse(in, nullptr, false)["window"];
        places.push_back({StoredInteger(data / "UserDefault.sqlite", "WindowX"),
                          StoredInteger(data / "UserDefault.sqlite", "WindowY"), window.value("x", -1),
                          window.value("y", -1)});
        EXPECT_EQ(places.back(), places.front())
            << "run " << run << ": kept " << places.back().storedX << "," << places.back().storedY
            << ", shown at " << places.back().x << "," << places.back().y << "; the first run kept "
            << places.front().storedX << "," << places.front().storedY << ", shown at " << places.front().x
            << "," << places.front().y;
    }
}

} // namespace
} // namespace scenario
