#pragma once
// Runs the real game executable headless with its own data folder and reads what it leaves behind; its
// state dump and trace must keep to the schemas in docs/schemas.
#include "tests/support/TempFolder.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace scenario {

struct Outcome {
    int exitCode = -1;
    nlohmann::json state;      // the --dump-state file
    std::filesystem::path dir; // data folder, screenshots
    std::string errors;        // standard error, when captured
};

class Scenario {
public:
    // `frames` frames from launch, with extra arguments (screenshots, scripts).
    Outcome Play(int frames, const std::vector<std::string>& extra = {});
    const std::filesystem::path& Dir() const { return dir.path(); }
    // Runs read this resource tree instead of the generated one.
    void UseAssets(const std::filesystem::path& tree) { assets = tree; }
    // Runs write standard error to a file, read into Outcome::errors.
    void CaptureErrors() { captureErrors = true; }

private:
    testsupport::TempFolder dir{"gf-scenario"};
    std::filesystem::path assets;
    bool captureErrors = false;
};

// The events of a --trace file, one object a line.
std::vector<nlohmann::json> ReadTrace(const std::filesystem::path& file);

} // namespace scenario
