#pragma once
// A child process killed while it works, for tests of what survives a kill: it does numbered steps and
// reports each one it finishes down a pipe, and is killed (SIGKILL) after some reports, on odd rounds a
// little later, so that the kill falls sometimes mid-step and sometimes between steps.
#include <gtest/gtest.h>

#include <functional>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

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

} // namespace testsupport
