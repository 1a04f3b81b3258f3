#pragma once
// The real `gravefield`, headless, as its own process on a data folder: what it wrote on its output, how it
// ended, and the state dump and trace it left.
#include "tests/support/TempFolder.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace soak {

namespace fs = std::filesystem;
using nlohmann::json;
using testsupport::TempFolder;

struct GameRun {
    fs::path dataDir;
    fs::path files;   // where the run's dump, trace and log go
    std::string name; // names them: NAME.json, NAME.jsonl, NAME.log
    unsigned long frames = 600;
    long seed = 1;
    std::vector<std::string> args;        // further options: --autoplay, --script FILE, ...
    std::vector<std::string> environment; // "NAME=VALUE" for the game's process

    fs::path Dump() const { return files / (name + ".json"); }
    fs::path Trace() const { return files / (name + ".jsonl"); }
    fs::path Log() const { return files / (name + ".log"); }
};

struct Outcome {
    int exitCode = -1; // -1 when a signal ended it
    int signal = 0;
    bool killed = false; // by the caller's kill
    std::string log;     // its output and errors
    json dump;           // null without one
    std::vector<json> trace;
    double seconds = 0; // wall time
};

// Runs it to its end, or until `killNow` (asked every 100 us while it runs) says to kill it.
Outcome Play(const GameRun& run, const std::function<bool()>& killNow = {});
// Runs it and, once `signalNow` (asked every millisecond) says so, sends it `signals` one after the other,
// as a person or the desktop would, and lets it end by itself.
Outcome PlaySignalled(const GameRun& run, const std::vector<int>& signals,
                      const std::function<bool()>& signalNow);

// The events of a trace, one a line; a line a kill cut short is left out.
std::vector<json> ReadTrace(const fs::path& file);

// The positive number in the environment variable `name`, or `fallback`.
long NumberFromEnvironment(const char* name, long fallback);

} // namespace soak
