#pragma once
#include <string>
#include <vector>

namespace host {

// The whole program: command line, set-up, the frame loop, the state dump, shutdown. Returns the exit
// code: 0 done, 1 failed at run time, 2 bad arguments or script.
int runGravefield(const std::vector<std::string>& args);

} // namespace host
