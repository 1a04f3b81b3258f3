/*
 * Feeds short scripts of input events to `Script`, as text or from a file, and compares the events
 * it hands back. A line is a frame number, a verb and its arguments; parsing turns it into one
 * event, or two where a press brings its own release on the next frame. The events are then read
 * whole through `events()` or frame by frame through `forFrame()`. Refused input has to give false
 * and a message that tells where the trouble is. The cases sit in tables, with a new `Script` for
 * each, so nothing carries over from one case to the next.
 */
#include "host/devtools/Script.h"
#include "tests/support/TempFolder.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <utility>

#include <iterator>

using host::Script;
using host::ScriptEvent;
using host::ScriptVerb;

// Eleven event lines give twelve events, because `tap` becomes a Down on its frame and an Up on
// the next. The script puts frame 10 before frame 3 on purpose, so the events have to be sorted by
// frame and not left as written.
TEST(Script, ParsesEveryVerbInFrameOrder) {
    Script script;
    std::string error;
    ASSERT_TRUE(script.parse("# a comment\n"
                             "10 tap 100 200\n"
                             "\n"
                             "3 move -4 5   # trailing comment\n"
                             "11 down 1 2\r\n"
                             "12 up 1 2\n"
                             "12 rdown 7 8\n"
                             "12 rup 7 8\n"
                             "13 key 41\n"
                             "14 background\n"
                             "15 foreground\n"
                             "16 resize 640 480\n"
                             "17 quit\n",
                             error))
        << error;
    const std::vector<ScriptEvent>& e = script.events();
    // The loop below indexes `expected` by the size of `e`, so a different count must stop the
    // test here.
    ASSERT_EQ(e.size(), 12u);
    struct Expect {
        unsigned long frame;
        ScriptVerb verb;
        int x, y, line;
    };
    const Expect expected[] = {
        {3, ScriptVerb::Move, -4, 5, 4},        {10, ScriptVerb::Down, 100, 200, 2},
        {11, ScriptVerb::Up, 100, 200, 2},      {11, ScriptVerb::Down, 1, 2, 5},
        {12, ScriptVerb::Up, 1, 2, 6},          {12, ScriptVerb::RightDown, 7, 8, 7},
        {12, ScriptVerb::RightUp, 7, 8, 8},     {13, ScriptVerb::Key, 41, 0, 9},
        {14, ScriptVerb::Background, 0, 0, 10}, {15, ScriptVerb::Foreground, 0, 0, 11},
        {16, ScriptVerb::Resize, 640, 480, 12}, {17, ScriptVerb::Quit, 0, 0, 13},
    };
    for (size_t i = 0; i < e.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(e[i].frame, expected[i].frame);
        EXPECT_EQ(e[i].verb, expected[i].verb);
        EXPECT_EQ(e[i].x, expected[i].x);
        EXPECT_EQ(e[i].y, expected[i].y);
        EXPECT_EQ(e[i].line, expected[i].line);
    }
}

// The tap on frame 2 also yields an event on frame 3, hence three entries from two lines. Frames
// without events call nothing, and an event handed out again for a later frame would show up as an
// extra entry.
TEST(Script, HandsOutEachFrameOnce) {
    Script script;
    std::string error;
    ASSERT_TRUE(script.parse("2 tap 1 1\n5 quit\n", error));
    std::vector<unsigned long> seen;
    for (unsigned long f = 0; f < 8; ++f)
        script.forFrame(f, [&](const ScriptEvent& e) { seen.push_back(e.frame); });
    EXPECT_EQ(seen, (std::vector<unsigned long>{2, 3, 5}));
}

// Gamepad lines by SDL's names; a trigger is pulled all the way and let go like a button, and `pad` lets
// go in the next frame as `tap` does.
TEST(Script, ParsesGamepadLines) {
    Script script;
    std::string error;
    ASSERT_TRUE(script.parse("1 padadd\n"
                             "2 pad a\n"
                             "3 paddown dpup\n"
                             "4 padup dpup\n"
                             "5 axis leftx -32768\n"
                             "6 axis lefty 32767\n"
                             "7 pad righttrigger\n"
                             "9 paddown lefttrigger\n"
                             "10 padup lefttrigger\n"
                             "11 padremove\n",
                             error))
        << error;
    struct Expect {
        unsigned long frame;
        ScriptVerb verb;
        int x, y;
    };
    // For pad events x is the SDL button or axis and y the axis value, 0 for buttons. Triggers are
    // axes in SDL, so pressing one becomes PadAxis with 32767 and letting go PadAxis with 0: `7
    // pad righttrigger` gives these on frames 7 and 8. On frame 3 the release of `a` comes before
    // the new press.
    const Expect expected[] = {
        {1, ScriptVerb::PadAdded, 0, 0},
        {2, ScriptVerb::PadDown, SDL_CONTROLLER_BUTTON_A, 0},
        {3, ScriptVerb::PadUp, SDL_CONTROLLER_BUTTON_A, 0},
        {3, ScriptVerb::PadDown, SDL_CONTROLLER_BUTTON_DPAD_UP, 0},
        {4, ScriptVerb::PadUp, SDL_CONTROLLER_BUTTON_DPAD_UP, 0},
        {5, ScriptVerb::PadAxis, SDL_CONTROLLER_AXIS_LEFTX, -32768},
        {6, ScriptVerb::PadAxis, SDL_CONTROLLER_AXIS_LEFTY, 32767},
        {7, ScriptVerb::PadAxis, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767},
        {8, ScriptVerb::PadAxis, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0},
        {9, ScriptVerb::PadAxis, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767},
        {10, ScriptVerb::PadAxis, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0},
        {11, ScriptVerb::PadRemoved, 0, 0},
    };
    const std::vector<ScriptEvent>& e = script.events();
    ASSERT_EQ(e.size(), std::size(expected));
    for (size_t i = 0; i < e.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(e[i].frame, expected[i].frame);
        EXPECT_EQ(e[i].verb, expected[i].verb);
        EXPECT_EQ(e[i].x, expected[i].x);
        EXPECT_EQ(e[i].y, expected[i].y);
    }
}

// Words are quoted with their odd bytes escaped (a script may hold anything), and a NUL inside a word
// makes it another word, not the part before it.
TEST(Script, MalformedLineIsNamedByNumber) {
    using namespace std::string_literals;
    const struct {
        std::string text;
        const char* message;
    } cases[] = {
        {"1 tap 1 1\nfive tap 1 1\n", "line 2:"},
        {"1 jump 1 1\n", "line 1: unknown verb 'jump'"},
        {"\n\n3 tap 1\n", "line 3:"},
        {"1 tap 1 1 1\n", "line 1:"},
        {"1 quit now\n", "line 1:"},
        {"1 move 1 y\n", "line 1:"},
        {"1 key 70000\n", "line 1:"},
        {"1 resize 0 100\n", "line 1:"},
        {"-1 quit\n", "line 1:"},
        {"7\n", "line 1:"},
        {"1 pad z\n", "line 1: 'z' is not a gamepad button"},
        {"1 pad leftx\n", "line 1:"}, // a stick is not a button
        {"1 axis a 10\n", "line 1: 'a' is not a gamepad axis"},
        {"1 axis leftx 40000\n", "line 1:"},
        {"1 axis leftx\n", "line 1:"},
        {"1 padadd 0\n", "line 1:"},
        {"1 pad \xff\xfe\n", "line 1: '\\xFF\\xFE' is not a gamepad button"},
        {"1 pad a\0b\n"s, "line 1: 'a\\x00b' is not a gamepad button"},
        {"1 axis leftx\0y 5\n"s, "line 1: 'leftx\\x00y' is not a gamepad axis"},
        {"1 \x1b[2Jtap 1 1\n", "line 1: unknown verb '\\x1B[2Jtap'"},
        {"\x7f"
         "1 quit\n",
         "line 1: '\\x7F1' is not a frame number"},
    };
    for (const auto& c : cases) {
        Script script;
        std::string error;
        EXPECT_FALSE(script.parse(c.text, error)) << c.text;
        // `rfind` with position 0 matches only at the very start, so 0 means that the error begins
        // with the message.
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << c.text << " gave " << error;
    }
}

// A tap's or a pad press's release is due on the frame after; on the last frame there can be, it has none
// (it once wrapped to frame 0, so a run saw the release before anything else).
TEST(Script, APressOnTheLastPossibleFrameHasNoRelease) {
    // One more than this value wraps to 0, which is why frame 0 is looked at as well.
    constexpr unsigned long kLast = std::numeric_limits<unsigned long>::max();
    const struct {
        const char* line; // after the frame
        ScriptVerb press, release;
    } verbs[] = {
        {" tap 3 4", ScriptVerb::Down, ScriptVerb::Up},
        {" pad a", ScriptVerb::PadDown, ScriptVerb::PadUp},
        {" pad righttrigger", ScriptVerb::PadAxis, ScriptVerb::PadAxis},
    };
    // The trigger has the same verb for press and release, so there only the frame and the number
    // of events tell the two apart.
    for (const auto& v : verbs) {
        // The frame before the last still gets its release, on the last one; this keeps the limit
        // from being drawn one frame too early.
        const struct {
            unsigned long frame;
            std::vector<std::pair<unsigned long, ScriptVerb>> events;
        } cases[] = {
            {kLast, {{kLast, v.press}}},
            {kLast - 1, {{kLast - 1, v.press}, {kLast, v.release}}},
        };
        for (const auto& c : cases) {
            Script script;
            std::string error;
            // The move gives frame 0 an event of its own, so a release that landed there would
            // appear beside it.
            ASSERT_TRUE(script.parse("0 move 1 1\n" + std::to_string(c.frame) + v.line + "\n", error))
                << error;
            std::vector<std::pair<unsigned long, ScriptVerb>> events;
            // The move is left out here, which leaves just the press and its release to compare.
            for (const ScriptEvent& e : script.events())
                if (e.verb != ScriptVerb::Move) events.emplace_back(e.frame, e.verb);
            EXPECT_EQ(events, c.events) << c.frame << v.line;
            std::vector<ScriptVerb> first;
            script.forFrame(0, [&](const ScriptEvent& e) { first.push_back(e.verb); });
            EXPECT_EQ(first, std::vector<ScriptVerb>{ScriptVerb::Move}) << "frame 0 has only its own line";
        }
    }
}

// A folder opens like a file on Linux and reads as nothing: it is not an empty script.
TEST(Script, LoadingAFolderOrAMissingFileFailsWithTheReason) {
    const testsupport::TempFolder folder("gf-script");
    const std::filesystem::path& dir = folder.path();
    // The unnamed stream is destroyed at the end of this statement, so the line is written and the
    // file closed before anything loads it.
    std::ofstream(dir / "ok.txt") << "4 quit\n";
    const struct {
        std::string path;
        bool loads;
        const char* message;
    } cases[] = {
        {dir.string(), false, "Is a directory"},
        {(dir / "missing.txt").string(), false, "No such file"},
        {(dir / "ok.txt").string(), true, ""},
    };
    for (const auto& c : cases) {
        Script script;
        std::string error;
        EXPECT_EQ(script.load(c.path, error), c.loads) << c.path;
        // An empty message is found in every string, so for the file that loads this check asks
        // nothing.
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        if (!c.loads) {
            EXPECT_EQ(error.rfind("cannot read the script " + c.path, 0), 0u) << error;
        }
    }
    // The scripts of the loop are gone by now; this one shows that a successful load also delivers
    // the file's events.
    Script loaded;
    std::string error;
    ASSERT_TRUE(loaded.load((dir / "ok.txt").string(), error));
    ASSERT_EQ(loaded.events().size(), 1u);
    EXPECT_EQ(loaded.events()[0].verb, ScriptVerb::Quit);
}
