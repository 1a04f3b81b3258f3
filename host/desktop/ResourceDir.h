#pragma once
// Where the game's resource tree is when --assets does not say: installed beside the program
// (../share/gravefield from bin/), else the build tree's (../../resources from host/desktop/), else the
// build tree the program was built in.
#include <string>

namespace host {

// `executable`: the program's own path (empty: looked up in /proc/self/exe).
std::string findResourceDir(const std::string& executable = "");

} // namespace host
