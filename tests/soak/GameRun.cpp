/*
 * Starts the game as a child process and gathers what it left behind into an Outcome. Play and
 * PlaySignalled share one path: delete the last dump and trace, start the clock, let testsupport
 * run the program with the built arguments and environment, then have Ended read the files back.
 * The deletion has to come first, because the file names depend only on the run's folder and name,
 * and a run that died early would otherwise be judged by an older run's files.
 */
#include "GameRun.h"

#include "tests/support/ForkKill.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace soak {

namespace {

std::vector<std::string> CommandLine(const GameRun& run) {
    std::vector<std::string> argv = {GF_GRAVEFIELD,  "--headless",
                                     "--size",       "1280x720",
                                     "--frames",     std::to_string(run.frames),
                                     "--seed",       std::to_string(run.seed),
                                     "--data-dir",   run.dataDir.string(),
                                     "--assets",     GF_RESOURCE_DIR,
                                     "--dump-state", run.Dump().string(),
                                     "--trace",      run.Trace().string()};
    argv.insert(argv.end(), run.args.begin(), run.args.end());
    return argv;
}

// The sanitizers stop the program at their first report, whoever started the tests.
std::vector<std::string> Environment(const GameRun& run) {
    std::vector<std::string> environment;
    for (const char* variable :
         {"ASAN_OPTIONS=detect_leaks=1:abort_on_error=1", "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1",
          "SDL_AUDIODRIVER=dummy"}) {
        const std::string text = variable;
        // A variable already set for the tests, even to nothing, keeps its value; the lookup uses
        // the part before the equals sign.
        if (!std::getenv(text.substr(0, text.find('=')).c_str())) environment.push_back(text);
    }
    environment.insert(environment.end(), run.environment.begin(), run.environment.end());
    return environment;
}

// A file that cannot be opened gives an empty string.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

namespace {

// With the error_code overload a failed removal does not throw. The log is left alone here.
void RemoveOldFiles(const GameRun& run) {
    std::error_code ignored;
    for (const fs::path& old : {run.Dump(), run.Trace()})
        fs::remove(old, ignored);
}

// An exit fills exitCode and leaves signal 0; a death by signal leaves exitCode at -1.
Outcome Ended(const GameRun& run, const testsupport::ProgramEnd& end,
              std::chrono::steady_clock::time_point start) {
    Outcome outcome;
    outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    outcome.killed = end.killed;
    if (WIFEXITED(end.status)) outcome.exitCode = WEXITSTATUS(end.status);
    if (WIFSIGNALED(end.status)) outcome.signal = WTERMSIG(end.status);
    outcome.log = ReadText(run.Log());
    // Parsing without exceptions marks a broken dump as discarded; the next line turns that into
    // null, so callers meet one value for no usable dump.
    if (std::ifstream in(run.Dump()); in) outcome.dump = json::parse(in, nullptr, false);
    if (outcome.dump.is_discarded()) outcome.dump = nullptr;
    outcome.trace = ReadTrace(run.Trace());
    return outcome;
}

} // namespace

Outcome Play(const GameRun& run, const std::function<bool()>& killNow) {
    RemoveOldFiles(run);
    const auto start = std::chrono::steady_clock::now();
    // The program runs as an argument of Ended, so it has finished before the time is taken and
    // the files are opened.
    return Ended(
        run, testsupport::RunProgram(CommandLine(run), Environment(run), run.Log().string(), killNow), start);
}

Outcome PlaySignalled(const GameRun& run, const std::vector<int>& signals,
                      const std::function<bool()>& signalNow) {
    RemoveOldFiles(run);
    const auto start = std::chrono::steady_clock::now();
    return Ended(run,
                 testsupport::SignalProgram(CommandLine(run), Environment(run), run.Log().string(), signalNow,
                                            signals),
                 start);
}

std::vector<json> ReadTrace(const fs::path& file) {
    std::vector<json> events;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        json event = json::parse(line, nullptr, false);
        // Checks call value() on each event, which throws on anything but an object, so a bare
        // number or array is dropped too.
        if (!event.is_discarded() && event.is_object()) events.push_back(std::move(event));
    }
    return events;
}

long NumberFromEnvironment(const char* name, long fallback) {
    const char* text = std::getenv(name);
    if (!text || !*text) return fallback;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    // The whole text must be a number above zero: "30" gives 30, while "30s", "0" and "-5" give
    // the fallback.
    return *end == '\0' && value > 0 ? value : fallback;
}

} // namespace soak
