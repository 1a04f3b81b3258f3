#include "Scenario.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

namespace scenario {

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
    args.insert(args.end(), extra.begin(), extra.end());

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
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(dump);
    if (in) run.state = nlohmann::json::parse(in, nullptr, false);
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
