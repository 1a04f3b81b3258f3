// Whole runs of the real `gravefield` program, headless, driven by scripts.
#include "FixtureSheet.h"
#include "tests/support/TempFolder.h"

#include <SDL_image.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

// Starts the built program as a child process for each case and judges it from outside, by its
// exit code, its error text and the files it leaves. The fixture's run sends the child's output to
// files in the test's own folder, and err and dump read them back once the child has ended.
// Screenshots go through loadPicture into a Picture, whose pixels are then compared with the
// fixture colours. Inputs such as scripts, sheets and store rows must be written before run is
// called, and err holds only the latest run's text.
extern char** environ;

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// A file that cannot be opened reads as an empty string, with no error raised here.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Binary mode keeps odd bytes and line ends as given. The unnamed stream closes at the end of the
// statement, so the text is on file before a child is started to read it.
void writeFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Googletest builds a new fixture object for each test, so runs share files only within one test.
class HeadlessRun : public ::testing::Test {
protected:
    // Runs the program with its output in files; returns its exit code.
    int run(const std::vector<std::string>& args) {
        std::vector<std::string> all{GF_GRAVEFIELD};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        // argv borrows the strings' own buffers, so the vector of strings must not change from
        // here until the spawn.
        for (std::string& a : all)
            argv.push_back(a.data());
        // The argument array has to end in a null pointer, which is how the child finds its end.
        argv.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        // O_TRUNC empties the file at each run, so a message from an earlier run in the same test
        // cannot satisfy a later check.
        posix_spawn_file_actions_addopen(&files, 1, (dir / "stdout").c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_addopen(&files, 2, (dir / "stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        pid_t pid = 0;
        // The first argument is used as a path, without a search through PATH, and the child
        // inherits this process's environment. Failure comes back as an error number in rc, not
        // through errno.
        const int rc = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&files);
        if (rc != 0) return -1;
        int status = 0;
        waitpid(pid, &status, 0);
        // A child ended by a signal has no exit code and gives -1, as a failed spawn does. Real
        // codes lie in 0 to 255, so a crash never looks like an expected result.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string err() const { return readFile(dir / "stderr"); }
    // A missing or empty dump makes the parser throw, which fails the test at that point.
    json dump(const std::string& name) const { return json::parse(readFile(dir / name)); }

    const testsupport::TempFolder folder{"gf-run"};
    // Initialised from folder, so it must stay declared after it: members are built in the order
    // of declaration.
    const fs::path dir = folder.path();
};

// Width, height and one pixel of a PNG.
struct Picture {
    int w = 0, h = 0;
    engine::Color4B at(int x, int y) const {
        // Rows are packed from the top with four bytes a pixel. In a picture 640 wide, (31, 57)
        // starts at byte (57 * 640 + 31) * 4 = 146044. Nothing checks the range, so callers assert
        // the size first.
        const uint8_t* p = rgba.data() + (size_t(y) * size_t(w) + size_t(x)) * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    std::vector<uint8_t> rgba;
};

// A picture that cannot be loaded comes back 0 by 0, which the callers' size checks turn into a
// failure.
Picture loadPicture(const fs::path& path) {
    Picture pic;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return pic;
    // RGBA32 means the byte order red, green, blue, alpha on any machine, which is the order
    // Picture::at reads.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    pic.w = s->w, pic.h = s->h;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
        // Copies only the w * 4 bytes of pixels, since a surface's pitch may include padding at
        // the end of each row.
        pic.rgba.insert(pic.rgba.end(), row, row + s->w * 4);
    }
    SDL_FreeSurface(s);
    SDL_FreeSurface(loaded);
    return pic;
}

} // namespace

// The built-in viewer over a one-sheet resource tree: the script pages and resizes; two runs from the same
// store give the same dump and the same pictures, byte for byte.
TEST_F(HeadlessRun, ScriptedRunIsRepeatable) {
    const fs::path assets = dir / "assets";
    hosttest::writeFixtureSheet(assets / "desktop/graphics");
    writeFile(dir / "script.txt", "# page forward and back, then shrink the window\n"
                                  "1 move 10 10\n2 tap 600 300\n4 key 80\n6 background\n7 foreground\n"
                                  "8 resize 640 480\n9 rdown 5 5\n9 rup 5 5\n");
    // Each round has its own data folder, so the second cannot start from what the first stored.
    // Frames count from 0, so with 12 frames the picture at 11 is the last one, taken after the
    // resize at 8.
    for (const char* round : {"1", "2"}) {
        const std::string r = round;
        const int rc = run({"--gallery",    "--headless",
                            "--size",       "640x360",
                            "--frames",     "12",
                            "--seed",       "5",
                            "--data-dir",   (dir / ("data" + r)).string(),
                            "--assets",     assets.string(),
                            "--script",     (dir / "script.txt").string(),
                            "--screenshot", "0:" + (dir / ("first" + r + ".png")).string(),
                            "--screenshot", "11:" + (dir / ("last" + r + ".png")).string(),
                            "--dump-state", (dir / ("dump" + r + ".json")).string()});
        ASSERT_EQ(rc, 0) << err();
    }
    EXPECT_EQ(readFile(dir / "dump1.json"), readFile(dir / "dump2.json"));
    EXPECT_EQ(readFile(dir / "first1.png"), readFile(dir / "first2.png"));
    EXPECT_EQ(readFile(dir / "last1.png"), readFile(dir / "last2.png"));

    const json d = dump("dump1.json");
    EXPECT_EQ(d["frames"], 12);
    EXPECT_EQ(d["scene"], "none");
    EXPECT_EQ(d["missingAssets"], json::array());
    EXPECT_EQ(d["effects"], json({{"preloaded", json::object()}, {"played", json::object()}}));
    EXPECT_EQ(d["music"], json({{"playing", nullptr}, {"volume", 1.0}, {"history", json::array()}}));
    EXPECT_EQ(d["store"], json::object());

    // The contact sheet's first two cells (5 rows of 67 pixels below a 25-pixel header, 9 columns of 71):
    // quad.png centred on (35, 61), rot.png, turned upright, on (107, 61). The last frame is letterboxed
    // into 640x480, 60 pixels lower.
    const Picture first = loadPicture(dir / "first1.png"), last = loadPicture(dir / "last1.png");
    ASSERT_EQ(first.w, 640);
    ASSERT_EQ(first.h, 360);
    ASSERT_EQ(last.w, 640);
    ASSERT_EQ(last.h, 480);
    using hosttest::nearColor;
    // The samples lie four or five pixels diagonally from a cell's centre, to land inside one
    // coloured quarter: (31, 57) is up and left of (35, 61), and (40, 66) is down and right of it.
    EXPECT_PRED2(nearColor, first.at(31, 57), hosttest::kRed);
    EXPECT_PRED2(nearColor, first.at(40, 66), hosttest::kWhite);
    EXPECT_PRED2(nearColor, first.at(103, 57), hosttest::kRed);
    EXPECT_PRED2(nearColor, first.at(111, 57), hosttest::kGreen);
    EXPECT_PRED2(nearColor, last.at(320, 20), hosttest::kBlack); // the upper bar
    // The same point as (31, 57) in the first picture: the scale is still 1, and the 120 spare
    // rows split into two bars of 60, so 57 becomes 117.
    EXPECT_PRED2(nearColor, last.at(31, 117), hosttest::kRed);
}

// Store rows and names inside resource files are bytes from files, not always UTF-8: the dump once threw
// on them and the run aborted. Now bad bytes read as U+FFFD and everything else is as it was.
TEST_F(HeadlessRun, TextThatIsNotUtf8StillDumps) {
    const fs::path assets = dir / "assets";
    const std::string plist = hosttest::writeFixtureSheet(assets / "desktop/graphics");
    std::string sheet = readFile(plist);
    // Byte 0xFF cannot occur in UTF-8. The octal escape ends after three digits, where a hex
    // escape would swallow the following e.
    sheet.replace(sheet.find("sheet.png"), 9, "sh\377eet.png");
    writeFile(plist, sheet);
    // SQLite creates a missing database file but not its folder.
    fs::create_directories(dir / "data");
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((dir / "data/UserDefault.sqlite").c_str(), &db), SQLITE_OK);
        // The casts put raw bytes into text columns unchecked: one key ends in 0xFF, and one value
        // ends in 0xC3, which opens a two-byte sequence that never finishes.
        ASSERT_EQ(
            sqlite3_exec(db,
                         "CREATE TABLE user_default(key TEXT PRIMARY KEY, type TEXT NOT NULL, value TEXT "
                         "NOT NULL); INSERT INTO user_default VALUES"
                         "(CAST(x'4b6579ff' AS TEXT), 'string', 'plain'),"
                         "('Name', 'string', CAST(x'636166c3' AS TEXT)), ('Counter', 'int', '7');",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
        // Closed before the child opens the same file.
        sqlite3_close(db);
    }
    for (const char* mode : {"--gallery", "--autoplay"}) {
        SCOPED_TRACE(mode);
        const bool gallery = std::string(mode) == "--gallery";
        ASSERT_EQ(run({mode, "--headless", "--frames", "3", "--size", "320x180", "--data-dir",
                       (dir / "data").string(), "--assets", gallery ? assets.string() : GF_RESOURCE_DIR,
                       "--dump-state", (dir / "dump.json").string()}),
                  0)
            << err();
        const json d = dump("dump.json");
        EXPECT_EQ(d["store"]["Key\xef\xbf\xbd"], "plain");
        EXPECT_EQ(d["store"]["Name"], "caf\xef\xbf\xbd");
        // The row holds the text '7' with type int, and the dump gives it as a number.
        EXPECT_EQ(d["store"]["Counter"], 7);
        if (gallery) { // it asked for the sheet's page by its odd name
            const json& missing = d["missingAssets"];
            EXPECT_TRUE(std::any_of(missing.begin(), missing.end(), [](const json& name) {
                return name.get<std::string>().ends_with("/sh\357\277\275eet.png"); // U+FFFD
            })) << missing.dump();
        }
    }
}

// A picture asked for and never taken, because the run quit first, fails the run as one that could not be
// written does; the dump is still written.
TEST_F(HeadlessRun, QuitEndsTheRunAfterItsFrame) {
    // The quit comes in frame 3, which still completes, so frames 0 to 3 make the count of 4
    // checked below.
    writeFile(dir / "script.txt", "3 quit\n");
    ASSERT_EQ(run({"--headless", "--frames", "100", "--size", "320x180", "--data-dir",
                   (dir / "data").string(), "--script", (dir / "script.txt").string(), "--screenshot",
                   "50:" + (dir / "late.png").string(), "--dump-state", (dir / "dump.json").string()}),
              1)
        << err();
    EXPECT_EQ(dump("dump.json")["frames"], 4);
    EXPECT_FALSE(fs::exists(dir / "late.png"));
    EXPECT_NE(err().find("late.png not taken"), std::string::npos) << err();
}

// An output that could not be written fails the run, with the reason; a picture that failed leaves the
// others taken.
TEST_F(HeadlessRun, AnOutputThatCannotBeWrittenFailsTheRun) {
    // /dev/full opens normally and then fails each write for lack of space, while the path under
    // nowhere fails on opening because its folder does not exist.
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--screenshot", "1:/dev/full"}, "screenshot: cannot write /dev/full: No space left on device"},
        {{"--screenshot", "1:" + (dir / "nowhere" / "x.png").string()}, "No such file or directory"},
        {{"--trace", "/dev/full"}, "cannot write the trace /dev/full"},
    };
    for (const auto& c : cases) {
        // Without this, a picture left by the previous case could pass for one taken in this run.
        fs::remove(dir / "good.png");
        std::vector<std::string> args = {"--headless",
                                         "--frames",
                                         "3",
                                         "--size",
                                         "64x36",
                                         "--data-dir",
                                         (dir / "data").string(),
                                         "--screenshot",
                                         "2:" + (dir / "good.png").string()};
        // The failing screenshots are due at frame 1 and the good one at frame 2, so the run has
        // to carry on past the failure to take it.
        args.insert(args.end(), c.args.begin(), c.args.end());
        EXPECT_EQ(run(args), 1) << c.args[1];
        EXPECT_NE(err().find(c.message), std::string::npos) << err();
        EXPECT_EQ(loadPicture(dir / "good.png").w, 64);
    }
}

TEST_F(HeadlessRun, BadArgumentsAndScriptsExitTwo) {
    writeFile(dir / "bad.txt", "1 tap 10 10\n2 fire 10 10\n");
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--bogus"}, "unknown argument '--bogus'"},
        {{"--headless"}, "--headless needs --frames"},
        {{"--headless", "--frames", "x"}, "bad value for --frames"},
        {{"--headless", "--frames", "5", "--script", (dir / "bad.txt").string()},
         "line 2: unknown verb 'fire'"},
        {{"--headless", "--frames", "5", "--script", (dir / "missing.txt").string()},
         "cannot read the script"},
        {{"--headless", "--frames", "5", "--assets", (dir / "nowhere").string()}, "is not a folder"},
        {{"--headless", "--frames", "5", "--script", dir.string()}, "Is a directory"},
    };
    for (const auto& c : cases) {
        // Refused arguments and scripts give 2, apart from the 1 of a run whose outputs failed.
        EXPECT_EQ(run(c.args), 2) << c.args[0];
        EXPECT_NE(err().find(c.message), std::string::npos) << err();
    }
    EXPECT_EQ(run({"--help"}), 0);
    // Help goes to standard output, not to the error stream that the other messages use.
    EXPECT_NE(readFile(dir / "stdout").find("usage: gravefield"), std::string::npos);
}
