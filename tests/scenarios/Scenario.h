#pragma once
// Runs the real game executable headless with its own data folder and reads what it leaves behind.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace scenario {

struct Outcome {
    int exitCode = -1;
    nlohmann::json state;      // the --dump-state file
    std::filesystem::path dir; // data folder, screenshots
};

class Scenario {
public:
    Scenario();
    ~Scenario();
    // `frames` frames from launch, with extra arguments (screenshots, scripts).
    Outcome Play(int frames, const std::vector<std::string>& extra = {});
    const std::filesystem::path& Dir() const { return dir; }

private:
    std::filesystem::path dir;
};

// The events of a --trace file, one object a line.
std::vector<nlohmann::json> ReadTrace(const std::filesystem::path& file);

} // namespace scenario
