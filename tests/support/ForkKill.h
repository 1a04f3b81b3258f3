#pragma once
// A child process killed while it works, for tests of what survives a kill: it does numbered steps and
// reports each one it finishes down a pipe, and is killed (SIGKILL) after some reports, on odd rounds a
// little later, so that the kill falls sometimes mid-step and sometimes between steps. Whole programs are
// run and killed the same way, when the caller sees the moment has come, or sent the signals a person or
// the desktop sends (SignalProgram).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <functional>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace testsupport {

// Tells the parent step `step` is done; false once the parent no longer listens.
using ReportStep = std::function<bool(int step)>;

// Runs `work` in a child that exits after it and kills the child in round `round` (0 on) of a test; the
// last step the child reported, -1 if none. The child must not share open connections with the parent.
inline int LastStepBeforeKill(int round, const std::function<void(const ReportStep&)>& work) {
    int fds[2];
    if (pipe(fds) != 0) {
        ADD_FAILURE() << "no pipe";
        return -1;
    }
    const pid_t child = fork();
    if (child < 0) {
        close(fds[0]);
        close(fds[1]);
        ADD_FAILURE() << "no fork";
        return -1;
    }
    if (child == 0) {
        close(fds[0]);
        work([fd = fds[1]](int step) { return write(fd, &step, sizeof step) == sizeof step; });
        _exit(0);
    }
    close(fds[1]);
    int reported = -1, got = 0, value;
    while (got < 3 + round * 5 && read(fds[0], &value, sizeof value) == sizeof value)
        reported = value, ++got;
    if (round % 2) usleep(300 * round); // sometimes mid-step, sometimes between steps
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    while (read(fds[0], &value, sizeof value) == sizeof value)
        reported = value;
    close(fds[0]);
    return reported;
}

// How a program run by RunProgram or SignalProgram ended: its wait status, and whether the kill ended it.
struct ProgramEnd {
    int status = 0;
    bool killed = false;
    bool signalled = false; // SignalProgram sent its signals
};

// Starts `argv` (argv[0] the program's path) with `environment` ("NAME=VALUE") added to its own, its output
// and errors going to the file `log` (its output to `output` instead, when that is an open descriptor).
inline pid_t StartProgram(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                          const std::string& log, int output = -1) {
    const pid_t child = fork();
    if (child < 0) ADD_FAILURE() << "no fork";
    if (child != 0) return child;
    const int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
        dup2(output >= 0 ? output : fd, STDOUT_FILENO);
        dup2(fd, STDERR_FILENO);
        close(fd);
    }
    for (const std::string& variable : environment) {
        const size_t eq = variable.find('=');
        if (eq != std::string::npos) setenv(variable.substr(0, eq).c_str(), variable.c_str() + eq + 1, 1);
    }
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
}

// Waits for `child` to end, asking `killNow` every `pause` microseconds while it runs (without one, just
// waits); once it says so, the child is killed (SIGKILL) on the spot.
inline void WaitOrKill(pid_t child, ProgramEnd& end, useconds_t pause, const std::function<bool()>& killNow) {
    for (;;) {
        const pid_t done = waitpid(child, &end.status, killNow ? WNOHANG : 0);
        if (done == child) return;
        if (done < 0) {
            ADD_FAILURE() << "lost the child";
            return;
        }
        if (killNow()) {
            kill(child, SIGKILL);
            waitpid(child, &end.status, 0);
            // It may have ended by itself just before.
            end.killed = WIFSIGNALED(end.status) && WTERMSIG(end.status) == SIGKILL;
            return;
        }
        usleep(pause);
    }
}

// Runs `argv` as StartProgram starts it. While it runs, `killNow` is asked every 100 us; once it says so
// the program is killed (SIGKILL) on the spot.
inline ProgramEnd RunProgram(const std::vector<std::string>& argv,
                             const std::vector<std::string>& environment, const std::string& log,
                             const std::function<bool()>& killNow = {}) {
    ProgramEnd end;
    const pid_t child = StartProgram(argv, environment, log);
    if (child >= 0) WaitOrKill(child, end, 100, killNow);
    return end;
}

// Runs `argv` as StartProgram starts it; once `signalNow` (asked every millisecond) says so, the program is
// sent `signals`, one right after the other, and left to end by itself. One still running `graceSeconds`
// later is killed (SIGKILL), and `killed` says so.
inline ProgramEnd SignalProgram(const std::vector<std::string>& argv,
                                const std::vector<std::string>& environment, const std::string& log,
                                const std::function<bool()>& signalNow, const std::vector<int>& signals,
                                int graceSeconds = 60, int output = -1) {
    ProgramEnd end;
    const pid_t child = StartProgram(argv, environment, log, output);
    if (child < 0) return end;
    long waited = 0; // milliseconds since the signals
    WaitOrKill(child, end, 1000, [&] {
        if (!end.signalled && signalNow()) {
            for (const int signal : signals)
                kill(child, signal);
            end.signalled = true;
        }
        return end.signalled && ++waited > graceSeconds * 1000L;
    });
    return end;
}

} // namespace testsupport
