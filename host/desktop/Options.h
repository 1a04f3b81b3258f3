#pragma once
// The command line of `gravefield`.
#include "host/devtools/Screenshots.h"

#include <optional>
#include <string>
#include <vector>

namespace host {

struct Options {
    bool help = false;
    bool headless = false;
    bool autoplay = false;
    bool gallery = false;
    int width = 1280, height = 720;
    bool sizeGiven = false;              // --size: a window of that size, not the one left last time
    std::optional<unsigned long> frames; // run this many frames, then exit
    std::optional<long> seed;
    std::string dataDir;   // empty: $XDG_DATA_HOME/gravefield or ~/.local/share/gravefield
    std::string assetsDir; // empty: the build tree's resources
    std::string scriptFile;
    std::string dumpFile;
    std::vector<ScreenshotRequest> screenshots;
    std::optional<int> startStage;   // 1..3: a new game on that stage right after loading
    std::optional<int> startWave;    // with startStage: that game begins at this wave (1..10000)
    bool continueGame = false;       // continue the saved game right after loading, as the main menu's YES
    std::string traceFile;           // the game's events, one JSON object a line
    std::string audioFile;           // headless: the mixer's output as a WAV file, the frames paced by it
    std::optional<int> contentScale; // the art's scale, 1 or 2; none: chosen by the output's size
    std::string replayFile;          // play this recorded game back, then exit
    std::string verifyFile;          // re-simulate it headless at full speed and print one JSON line
    int frameWidth = 0, frameHeight = 0; // the frame when it is not the window's (a recording's)
    bool record = false;                 // headless: record the games played, as a window does
};

// False with `error` set for anything the usage does not allow.
bool parseOptions(const std::vector<std::string>& args, Options& options, std::string& error);
const char* usageText();

} // namespace host
