// Bytes as a command line, split into arguments at NUL or newline, through the program's option parser.
// Nothing runs: a refused line must say why; an accepted one must hold what the usage promises, and
// written out again as arguments it must parse to the same options.
#include "host/desktop/Options.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Empty arguments in the middle are kept, a separator at the end adds none: "a\n\nb" gives "a", ""
// and "b", while "a\n" gives just "a". The parser therefore meets empty arguments too.
std::vector<std::string> SplitArguments(std::string_view bytes) {
    std::vector<std::string> args;
    while (!bytes.empty()) {
        // The length is given because the set begins with NUL; built from the bare literal, the
        // view would be empty and nothing would split.
        const size_t end = bytes.find_first_of(std::string_view("\0\n", 2));
        args.emplace_back(bytes.substr(0, end));
        // With no separator left, the view becomes empty and the loop ends. Otherwise one byte
        // more than the argument is dropped, so each pass makes progress.
        bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
    }
    return args;
}

// Aborting is what makes the fuzzer treat the input as a failure and keep it.
[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "command line: %s\n", what);
    std::abort();
}

// The options as the shortest command line that asks for them.
std::vector<std::string> ToArguments(const host::Options& o) {
    std::vector<std::string> args;
    for (const auto& [on, name] : {std::pair{o.help, "--help"}, std::pair{o.headless, "--headless"},
                                   std::pair{o.autoplay, "--autoplay"}, std::pair{o.gallery, "--gallery"},
                                   std::pair{o.continueGame, "--continue"}})
        if (on) args.push_back(name);
    // The size is written even when it was never asked for, as both numbers always hold a value.
    args.insert(args.end(), {"--size", std::to_string(o.width) + "x" + std::to_string(o.height)});
    // These four test whether a value is present, not whether it is nonzero, so a seed of 0 is
    // still written out.
    if (o.frames) args.insert(args.end(), {"--frames", std::to_string(*o.frames)});
    if (o.seed) args.insert(args.end(), {"--seed", std::to_string(*o.seed)});
    if (o.startStage) args.insert(args.end(), {"--start-stage", std::to_string(*o.startStage)});
    if (o.startWave) args.insert(args.end(), {"--start-wave", std::to_string(*o.startWave)});
    // The pairs hold pointers to the paths, which avoids copying the strings. An empty path stands
    // for an option that was not given.
    for (const auto& [name, path] :
         {std::pair{"--data-dir", &o.dataDir}, std::pair{"--assets", &o.assetsDir},
          std::pair{"--script", &o.scriptFile}, std::pair{"--dump-state", &o.dumpFile},
          std::pair{"--trace", &o.traceFile}})
        if (!path->empty()) args.insert(args.end(), {name, *path});
    // Frame 30 into out.png becomes "30:out.png". The list order is kept, since SameOptions
    // compares the requests by position.
    for (const host::ScreenshotRequest& shot : o.screenshots)
        args.insert(args.end(), {"--screenshot", std::to_string(shot.frame) + ":" + shot.path});
    return args;
}

// A new option has to be added both here and in ToArguments. Missing here, its loss goes
// unnoticed; missing only there, any line that sets it fails the round trip.
bool SameOptions(const host::Options& a, const host::Options& b) {
    auto sameShots = [&] {
        // The lengths are compared first, so the loop can index both lists by the same i.
        if (a.screenshots.size() != b.screenshots.size()) return false;
        for (size_t i = 0; i < a.screenshots.size(); ++i)
            if (a.screenshots[i].frame != b.screenshots[i].frame ||
                a.screenshots[i].path != b.screenshots[i].path)
                return false;
        return true;
    };
    return a.help == b.help && a.headless == b.headless && a.autoplay == b.autoplay &&
           a.gallery == b.gallery && a.width == b.width && a.height == b.height && a.frames == b.frames &&
           a.seed == b.seed && a.dataDir == b.dataDir && a.assetsDir == b.assetsDir &&
           a.scriptFile == b.scriptFile && a.dumpFile == b.dumpFile && sameShots() &&
           a.startStage == b.startStage && a.startWave == b.startWave && a.continueGame == b.continueGame &&
           a.traceFile == b.traceFile;
}

// What a run may take for granted once the line is accepted.
void CheckAccepted(const host::Options& o) {
    // The range checks stand above the --help return, so they hold for every accepted line; the
    // rules that tie one option to another come after it.
    if (o.width < 1 || o.height < 1 || o.width > 16384 || o.height > 16384) Fail("a size out of range");
    if (o.frames && *o.frames == 0) Fail("zero frames");
    if (o.startStage && (*o.startStage < 1 || *o.startStage > 3)) Fail("a stage out of range");
    if (o.startWave && (*o.startWave < 1 || *o.startWave > 10000)) Fail("a wave out of range");
    // This applies with --help as well: a request without a file would be written out as "30:",
    // with nothing after the colon.
    for (const host::ScreenshotRequest& shot : o.screenshots)
        if (shot.path.empty()) Fail("a screenshot without a file");
    if (o.help) return; // --help prints the usage whatever else the line says
    if (o.headless && !o.frames) Fail("headless without a frame count");
    if (o.startWave && !o.startStage) Fail("a start wave without a stage");
    if (o.continueGame && o.startStage) Fail("both --continue and --start-stage");
    // Frames count from zero, so --frames 60 ends with frame 59 and a screenshot at 60 would never
    // be taken. Without a frame count there is no last frame to compare with.
    for (const host::ScreenshotRequest& shot : o.screenshots)
        if (o.frames && shot.frame >= *o.frames) Fail("a screenshot after the last frame");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> args =
        SplitArguments(std::string_view(reinterpret_cast<const char*>(data), size));
    host::Options options;
    std::string error;
    if (!host::parseOptions(args, options, error)) {
        // A refusal is a normal outcome for random bytes; just a missing explanation counts as a
        // failure.
        if (error.empty()) Fail("refused without a reason");
        return 0;
    }
    // The ranges are checked before the round trip, so a bad value is reported as itself and not
    // as a line that fails to parse again.
    CheckAccepted(options);
    // A fresh object starts from the defaults, so an option that ToArguments leaves out shows up
    // as a difference instead of surviving from the first parse.
    host::Options again;
    if (!host::parseOptions(ToArguments(options), again, error))
        Fail(("written out it is refused: " + error).c_str());
    if (!SameOptions(options, again)) Fail("written out it parses to other options");
    return 0;
}
