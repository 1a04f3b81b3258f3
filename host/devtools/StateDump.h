#pragma once
// The JSON state written at exit (--dump-state): frames run, the running scene, missing assets, what the
// audio player was asked to do, the whole user-default store, and whatever registered sections add.
#include <nlohmann/json.hpp>

#include <string>

namespace host {

// A file name without its folder and extension: the name the game plays a sound by.
std::string bareName(const std::string& path);

nlohmann::json buildStateDump(unsigned long framesRun);
bool writeStateDump(const std::string& path, unsigned long framesRun, std::string& error);

} // namespace host
