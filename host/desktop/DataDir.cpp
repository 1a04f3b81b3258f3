/*
 * Chooses the save folder from the command line, the environment or the home folder, and
 * separately makes sure a folder exists. Choosing creates nothing, so a caller about to write
 * needs ensureDirectory() first.
 */
#include "host/desktop/DataDir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace host {

namespace {

std::string homeDir() {
    // An empty HOME counts as unset; then comes the password entry, and last the current folder.
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return ".";
}

} // namespace

std::string resolveDataDir(const std::string& fromCommandLine) {
    if (!fromCommandLine.empty()) return fromCommandLine;
    // A relative XDG_DATA_HOME is invalid and ignored, as the base-directory rules say.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        return std::string(xdg) + "/gravefield";
    return homeDir() + "/.local/share/gravefield";
}

bool ensureDirectory(const std::string& path, std::string& error) {
    std::error_code ec;
    // A folder that already exists is no error here.
    std::filesystem::create_directories(path, ec);
    if (ec || !std::filesystem::is_directory(path)) {
        error = ec ? ec.message() : "not a folder";
        return false;
    }
    return true;
}

} // namespace host
