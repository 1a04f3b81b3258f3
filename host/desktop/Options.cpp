/*
 * Turns the argument list into an Options, or into one line of error text. parseOptions walks the
 * arguments once from left to right: it splits off an inline value, asks takesValue whether the
 * name needs one, and hands it to applyValue or applyFlag, which write straight into the Options.
 * Rules that involve two options wait for checkCombination after the walk, so the order on the
 * command line does not matter to them. The first failure ends the parse, and the Options then
 * keeps whatever was set before it.
 */
#include "host/desktop/Options.h"

#include <charconv>
#include <limits>

namespace host {

namespace {

// The upper bound of --start-wave, inclusive. The error message in applyValue and the usage text
// spell the number out, so all three change together.
constexpr int kMaxStartWave = 10000;

// Accepts only text that is a number from its first character to its last. from_chars skips no
// leading spaces and takes no plus sign, and the test on `ptr` refuses trailing characters: "12x"
// stops at the x and fails. A value too large for T fails through `ec`, so nothing wraps. `out`
// may already hold a number when the answer is false ("12x" leaves 12).
template <class T> bool parseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

// Splits at the first 'x' and needs a whole number on both sides: "1280x720" gives 1280 and 720,
// while "1280x720x2" fails because "720x2" is not a number. Each side must lie in 1..16384.
bool parseSize(const std::string& text, int& width, int& height) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    return parseNumber(text.substr(0, x), width) && parseNumber(text.substr(x + 1), height) && width > 0 &&
           height > 0 && width <= 16384 && height <= 16384;
}

// Splits at the first colon, so the path may hold more of them: "30:a:b.png" is frame 30 and path
// "a:b.png". A missing frame fails in parseNumber, an empty path here.
bool parseScreenshot(const std::string& text, ScreenshotRequest& out) {
    const size_t colon = text.find(':');
    if (colon == std::string::npos || colon + 1 == text.size()) return false;
    out.path = text.substr(colon + 1);
    return parseNumber(text.substr(0, colon), out.frame);
}

// One option with its value; returns false with `error` set when the value is bad.
bool applyValue(const std::string& name, const std::string& value, Options& o, std::string& error) {
    // Always returns false, so a branch can set the message and fail in one statement.
    auto bad = [&](const char* what) {
        error = "bad value for " + name + ": '" + value + "' (" + what + ")";
        return false;
    };
    if (name == "--size") {
        if (!parseSize(value, o.width, o.height)) return bad("expected WxH");
        // Kept apart from the numbers because an explicit 1280x720 equals the defaults and could
        // not be told from no --size at all.
        o.sizeGiven = true;
    } else if (name == "--frames") {
        unsigned long n = 0;
        // Zero is refused here, which lets checkCombination subtract one from the frame count
        // without wrapping.
        if (!parseNumber(value, n) || n == 0) return bad("expected a positive number");
        o.frames = n;
    } else if (name == "--seed") {
        long s = 0;
        if (!parseNumber(value, s)) return bad("expected a number");
        o.seed = s;
    } else if (name == "--start-stage") {
        int stage = 0;
        if (!parseNumber(value, stage) || stage < 1 || stage > 3) return bad("expected 1, 2 or 3");
        o.startStage = stage;
    } else if (name == "--start-wave") {
        int wave = 0;
        // The schedule's sums stay far from overflowing.
        if (!parseNumber(value, wave) || wave < 1 || wave > kMaxStartWave)
            return bad("expected a wave number from 1 to 10000");
        o.startWave = wave;
    } else if (name == "--content-scale") {
        int scale = 0;
        if (!parseNumber(value, scale) || scale < 1 || scale > 2) return bad("expected 1 or 2");
        o.contentScale = scale;
    } else if (name == "--screenshot") {
        // Parsed into a local first, so a bad request never joins the list. Repeating the option
        // adds a request, where repeating any other valued option replaces the earlier value.
        ScreenshotRequest shot;
        if (!parseScreenshot(value, shot)) return bad("expected FRAME:FILE.png");
        o.screenshots.push_back(shot);
    } else if (value.empty()) {
        // The branches above have their own parsers, which refuse empty text with a fitting
        // message. Those below all take a path, so `--data-dir=` ends here instead of passing for
        // an option not given.
        return bad("expected a path");
    } else if (name == "--data-dir") {
        o.dataDir = value;
    } else if (name == "--assets") {
        o.assetsDir = value;
    } else if (name == "--script") {
        o.scriptFile = value;
    } else if (name == "--dump-state") {
        o.dumpFile = value;
    } else if (name == "--trace") {
        o.traceFile = value;
    } else if (name == "--audio-out") {
        o.audioFile = value;
    } else if (name == "--replay") {
        o.replayFile = value;
    } else if (name == "--verify") {
        o.verifyFile = value;
        // Verifying implies --headless, and checkCombination lets it go without --frames because a
        // recording is being played.
        o.headless = true;
    }
    return true;
}

// Decides whether parseOptions reads a value for this name. The list must match the branches of
// applyValue: a name found only here would have its value accepted and dropped.
bool takesValue(const std::string& name) {
    for (const char* n : {"--size", "--frames", "--seed", "--data-dir", "--assets", "--script",
                          "--screenshot", "--dump-state", "--start-stage", "--start-wave", "--trace",
                          "--audio-out", "--content-scale", "--replay", "--verify"})
        if (name == n) return true;
    return false;
}

// Handles the options that stand alone. False means the name is unknown, which parseOptions
// reports.
bool applyFlag(const std::string& name, Options& o) {
    if (name == "--help" || name == "-h")
        o.help = true;
    else if (name == "--headless")
        o.headless = true;
    else if (name == "--autoplay")
        o.autoplay = true;
    else if (name == "--gallery")
        o.gallery = true;
    else if (name == "--continue")
        o.continueGame = true;
    else if (name == "--record")
        o.record = true;
    else
        return false;
    return true;
}

// A recording is played by at most one of --replay and --verify, and without anything else that
// starts or steers a game. The optional start stage is tested for presence, not for its number.
bool checkReplay(const Options& o, std::string& error) {
    const bool playing = !o.replayFile.empty() || !o.verifyFile.empty();
    if (!o.replayFile.empty() && !o.verifyFile.empty())
        error = "--replay and --verify each play a recording: give one";
    else if (playing && (o.startStage || o.continueGame || o.autoplay || o.gallery || !o.scriptFile.empty()))
        error = "a recording plays alone: no --start-stage, --continue, --autoplay, --gallery or --script";
    else
        return true;
    return false;
}

// Runs once all arguments are in, and stops at the first rule broken. The replay rules come first,
// so a clash with a recording is reported ahead of the other errors.
bool checkCombination(const Options& o, std::string& error) {
    if (!checkReplay(o, error)) return false;
    const bool playing = !o.replayFile.empty() || !o.verifyFile.empty();
    // With no window to close, a headless run needs a frame count to end it; a recording brings
    // its own end.
    if (o.headless && !o.frames && !playing) {
        error = "--headless needs --frames N";
        return false;
    }
    if (!o.audioFile.empty() && !o.headless) {
        error = "--audio-out needs --headless";
        return false;
    }
    if (o.startWave && !o.startStage) {
        error = "--start-wave needs --start-stage N";
        return false;
    }
    if (o.continueGame && o.startStage) {
        error = "--continue and --start-stage are two ways into a game: give one";
        return false;
    }
    for (const ScreenshotRequest& shot : o.screenshots) {
        // Frames count from 0, so --frames 100 ends with frame 99: a shot of frame 99 passes and
        // one of frame 100 is refused. Without --frames there is no last frame to compare with.
        if (o.frames && shot.frame >= *o.frames) {
            error = "--screenshot " + std::to_string(shot.frame) + ":" + shot.path +
                    " is past the last frame (" + std::to_string(*o.frames - 1) + ")";
            return false;
        }
    }
    return true;
}

} // namespace

// Later arguments win over earlier ones. `error` has a meaning only when the result is false.
bool parseOptions(const std::vector<std::string>& args, Options& options, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i], value;
        const size_t eq = name.find('=');
        // Only names that begin with "--" are split, and at the first '=', so `--data-dir=/a=b`
        // gives the value "/a=b".
        const bool inlineValue = name.rfind("--", 0) == 0 && eq != std::string::npos;
        if (inlineValue) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        if (takesValue(name)) {
            if (!inlineValue) {
                if (i + 1 >= args.size()) {
                    error = name + " needs a value";
                    return false;
                }
                // The next argument is taken whatever it looks like. That lets `--seed -5` work,
                // and makes `--frames --headless` fail as a bad value for --frames.
                value = args[++i];
            }
            if (!applyValue(name, value, options, error)) return false;
        } else if (inlineValue || !applyFlag(name, options)) {
            // A flag given a value, such as `--headless=1`, counts as unknown too. The message
            // quotes the argument as typed, since `name` has lost its value by now.
            error = "unknown argument '" + args[i] + "'";
            return false;
        }
    }
    // Asking for help skips the combination rules, so `--headless --help` succeeds without
    // --frames. A bad argument anywhere still fails, as the walk above covers all of them.
    return options.help || checkCombination(options, error);
}

// A single string literal, so the caller has nothing to free. It repeats ranges and defaults that
// are set elsewhere, and must be edited along with them.
const char* usageText() {
    return "usage: gravefield [options]\n"
           "  --headless            no window, no sound: software rendering off screen, fixed 1/60 s steps\n"
           "  --size WxH            window and frame size in pixels (default: the window as it was left,\n"
           "                        else 1280x720; headless 1280x720)\n"
           "  --frames N            run N frames, then exit (needed with --headless)\n"
           "  --seed S              seed of the random generator (default: the time)\n"
           "  --data-dir DIR        where the save lives (default $XDG_DATA_HOME/gravefield or\n"
           "                        ~/.local/share/gravefield)\n"
           "  --assets DIR          the resource tree (default: the one built with the program)\n"
           "  --script FILE         input to replay, one 'FRAME VERB ARGS' per line:\n"
           "                          down|up|move|tap X Y   left button, window pixels from the top left\n"
           "                                                 (tap: down on FRAME, up on FRAME+1)\n"
           "                          rdown|rup X Y          right button\n"
           "                          key CODE               a key press (SDL scancode)\n"
           "                          background | foreground | quit\n"
           "                          resize W H             the window's new size\n"
           "                          pad|paddown|padup NAME a gamepad button (SDL's names: a, start, dpup,\n"
           "                                                 lefttrigger...; pad: up on FRAME+1)\n"
           "                          axis NAME VALUE        a gamepad axis (leftx, lefty...), "
           "-32768..32767\n"
           "                          padadd | padremove     a gamepad plugged in or out\n"
           "                        frames count from 0; a line's input arrives before its frame runs;\n"
           "                        '#' starts a comment\n"
           "  --screenshot F:FILE   save frame F as a PNG once it is drawn (repeatable)\n"
           "  --dump-state FILE     write the state as JSON at exit\n"
           "  --autoplay            play through touches only, as a person would\n"
           "  --start-stage N       start a new game on stage N (1-3) right after loading\n"
           "  --start-wave W        with --start-stage: that game begins at wave W (1-10000)\n"
           "  --content-scale S     the art drawn at S (1 or 2) pixels per design unit, whatever the output\n"
           "  --continue            continue the saved game right after loading, as the main menu's YES\n"
           "                        does (nothing to continue: a notice, and the menus)\n"
           "  --trace FILE          write the game's events to FILE, one JSON object a line\n"
           "  --audio-out FILE      with --headless: play the sound through the real mixer into FILE (WAV),\n"
           "                        each frame waiting for its 1/60 s of sound\n"
           "  --replay FILE         play a recorded game back (in a window, or with --headless), then exit\n"
           "  --verify FILE         re-simulate a recorded game headless at full speed; one JSON line\n"
           "  --record              headless too: record the games played into the data folder\n"
           "  --gallery             show every frame of every sprite sheet instead of the game\n"
           "  --help                this text\n"
           "Keys: F11 or Alt+Enter toggles fullscreen.\n";
}

} // namespace host
