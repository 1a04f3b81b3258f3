#pragma once
// Traces and state dumps held to the schemas in docs/schemas, by docs/schemas/validate.py on Debian's
// python3-jsonschema. It runs under /usr/bin/python3 by name: another python3 earlier in the PATH may have
// no jsonschema, or one that no fresh machine has. The path of the validator comes from the build
// (GF_FORMAT_VALIDATOR).
#include "tests/support/ForkKill.h"

#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace testsupport {

struct RunFiles {
    std::vector<std::filesystem::path> traces, dumps;
};

// Empty when every file passes; else the validator's report, one line per problem ("FILE:LINE: /json/pointer:
// what is wrong"). Files that do not exist are left out: a run that failed early wrote none.
inline std::string FormatProblems(const RunFiles& files) {
    std::vector<std::string> argv = {"/usr/bin/python3", GF_FORMAT_VALIDATOR};
    std::filesystem::path first;
    auto add = [&](const char* option, const std::vector<std::filesystem::path>& paths) {
        for (const std::filesystem::path& path : paths) {
            if (!std::filesystem::exists(path)) continue;
            argv.insert(argv.end(), {option, path.string()});
            if (first.empty()) first = path;
        }
    };
    add("--trace", files.traces);
    add("--dump", files.dumps);
    if (first.empty()) return "";
    const std::string log = first.string() + ".formats";
    const ProgramEnd end = RunProgram(argv, {}, log);
    std::ifstream in(log);
    std::ostringstream report;
    report << in.rdbuf();
    std::error_code ignored;
    std::filesystem::remove(log, ignored);
    if (WIFEXITED(end.status) && WEXITSTATUS(end.status) == 0) return "";
    const std::string text = report.str();
    return text.empty() ? "validate.py ended with status " + std::to_string(end.status) : text;
}

} // namespace testsupport
