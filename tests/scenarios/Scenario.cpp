/*
 * Play builds a command line, runs the game in a child process, waits for it to end, then gathers
 * its exit code, state dump and, when asked, standard error. Runs of one Scenario share its
 * folder, so what one run stores under "data" is there for the next. ReadTrace is a separate step,
 * which a test calls with the path it passed to --trace.
 */
#include "Scenario.h"

#include "tests/support/FormatCheck.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

namespace scenario {

namespace {

// Every run's dump, and its trace when it wrote one, keep to the formats docs/ describes.
void CheckFormats(const std::vector<std::string>& args, const std::string& dump) {
    testsupport::RunFiles files{{}, {dump}};
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--trace" && i + 1 < args.size()) files.traces.push_back(args[i + 1]);
        // The prefix is eight characters long, so "--trace=a.jsonl" yields "a.jsonl".
        if (args[i].rfind("--trace=", 0) == 0) files.traces.push_back(args[i].substr(8));
    }
    const std::string problems = testsupport::FormatProblems(files);
    if (!problems.empty()) ADD_FAILURE() << "the run's files differ from docs/schemas:\n" << problems;
}

} // namespace

Outcome Scenario::Play(int frames, const std::vector<std::string>& extra) {
    Outcome run;
    run.dir = dir.path();
    const std::string dump = dir.file("state.json");
    std::vector<std::string> args = {
        GF_GRAVEFIELD,    "--headless", "--size",
        "1280x720",       "--frames",   std::to_string(frames),
        "--seed",         "7",          "--data-dir",
        dir.file("data"), "--assets",   assets.empty() ? GF_RESOURCE_DIR : assets.string(),
        "--dump-state",   dump};
    // Extras come after the defaults, so a test can give --size a second time, as the content
    // scale cases do.
    args.insert(args.end(), extra.begin(), extra.end());
    std::error_code ignored;
    std::filesystem::remove(dump, ignored); // a run that writes none must not be read with the last one's

    const std::filesystem::path errors = dir.path() / "stderr";
    const pid_t child = fork();
    if (child == 0) {
        if (captureErrors) {
            const int fd = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd >= 0) dup2(fd, 2);
        }
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached only when execv fails; _exit keeps the child from running the test process's
        // exit handlers or flushing its copied buffers.
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A run ended by a signal has no exit code and reports -1.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(dump);
    // Without exceptions, malformed JSON becomes a discarded value; with no dump, state stays
    // null.
    if (in) run.state = nlohmann::json::parse(in, nullptr, false);
    CheckFormats(args, dump);
    if (captureErrors) {
        std::ifstream text(errors);
        run.errors.assign(std::istreambuf_iterator<char>(text), {});
    }
    return run;
}

std::vector<nlohmann::json> ReadTrace(const std::filesystem::path& file) {
    std::vector<nlohmann::json> events;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        events.push_back(nlohmann::json::parse(line, nullptr, false));
    return events;
}

} // namespace scenario
