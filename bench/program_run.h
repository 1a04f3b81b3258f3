#pragma once
// Runs the real `gravefield` program as a child process and measures it from outside: the wall time to a
// line of its trace, the wall time to its exit, its peak resident memory and its CPU time (getrusage of
// the child).
#include <string>
#include <vector>

namespace benchsupport {

struct ProgramRun {
    bool ok = false;          // started, exited 0 and (when one was awaited) traced the line
    std::string error;        // why not
    std::string line;         // the awaited trace line
    double secondsToLine = 0; // from just before the spawn to the awaited trace line
    double secondsToExit = 0; // from just before the spawn to its exit
    long peakResidentKb = 0;  // ru_maxrss of the child
    double cpuSeconds = 0;    // user and system time of the child
};

// `args` follow the program name. With `awaitedTrace` non-empty the program also gets `--trace` on a pipe,
// and the first line that contains the text is timed.
ProgramRun runGravefield(const std::vector<std::string>& args, const std::string& awaitedTrace = {});

} // namespace benchsupport
