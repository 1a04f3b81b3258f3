/*
 * Spawns the program, optionally with a pipe for its trace, and times it on a steady clock that
 * starts just before the spawn. With a trace awaited, the pipe is read up to the matching line,
 * then emptied to its end, and only then is the child reaped for its exit status and resource
 * usage. Failures come back as text in the result's error, and an empty error is what makes a run
 * ok.
 */
#include "program_run.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>

extern char** environ;

namespace benchsupport {

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Reads the child's trace until a whole line holds `text`, and returns that line; false at the end of
// the pipe.
bool awaitLine(int fd, const std::string& text, std::string& line) {
    std::string pending;
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        pending.append(buffer, size_t(n));
        // A read can end in mid-line: the tail stays in `pending` until its newline arrives. After
        // "ab\ncd", "ab" is tested and "cd" waits.
        for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
            line = pending.substr(0, end);
            if (line.find(text) != std::string::npos) return true;
        }
    }
}

// The rest of the trace goes unread; the child must not block on a full pipe.
void drain(int fd) {
    char buffer[4096];
    while (read(fd, buffer, sizeof buffer) > 0) {
    }
}

} // namespace

ProgramRun runGravefield(const std::vector<std::string>& args, const std::string& awaitedTrace) {
    ProgramRun run;
    int pipeFds[2] = {-1, -1};
    std::vector<std::string> argv = {GF_GRAVEFIELD};
    argv.insert(argv.end(), args.begin(), args.end());
    if (!awaitedTrace.empty()) {
        if (pipe(pipeFds) != 0) {
            run.error = "no pipe";
            return run;
        }
        // The child inherits the write end under the same descriptor number, so this path opens
        // the pipe there.
        argv.insert(argv.end(), {"--trace", "/dev/fd/" + std::to_string(pipeFds[1])});
    }
    // These pointers go into the strings of `argv`, which must not change from here until the
    // spawn.
    std::vector<char*> cargv;
    for (std::string& a : argv)
        cargv.push_back(a.data());
    cargv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (pipeFds[0] >= 0) posix_spawn_file_actions_addclose(&actions, pipeFds[0]);

    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, cargv[0], &actions, nullptr, cargv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held a write end, the pipe would never reach its end and the reads below
    // would hang.
    if (pipeFds[1] >= 0) close(pipeFds[1]);
    if (spawned != 0) {
        if (pipeFds[0] >= 0) close(pipeFds[0]);
        run.error = std::string("cannot start ") + GF_GRAVEFIELD + ": " + std::strerror(spawned);
        return run;
    }
    // Stays true when no line is awaited, so only the exit status counts then.
    bool traced = true;
    if (pipeFds[0] >= 0) {
        traced = awaitLine(pipeFds[0], awaitedTrace, run.line);
        run.secondsToLine = secondsSince(start);
        drain(pipeFds[0]);
        close(pipeFds[0]);
    }
    int status = 0;
    rusage usage{};
    // wait4 reports the usage of this one child, so earlier runs don't raise its peak.
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    run.secondsToExit = secondsSince(start);
    run.peakResidentKb = usage.ru_maxrss;
    run.cpuSeconds = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                     1e-6 * double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
    // `status` is the raw wait status: on Linux, exit code 1 shows as 256.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        run.error = "gravefield failed (status " + std::to_string(status) + ")";
    else if (!traced)
        run.error = "the trace never said " + awaitedTrace;
    run.ok = run.error.empty();
    return run;
}

} // namespace benchsupport
