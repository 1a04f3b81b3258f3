#include "OggEncoder.h"

#include <spawn.h>
#include <sys/wait.h>

#include <vector>

extern char** environ;

namespace shiptree {

bool encodeOgg(const std::filesystem::path& wav, const std::filesystem::path& ogg, int quality,
               std::string& error) {
    // A fixed stream serial (oggenc picks a random one): the same input gives the same bytes every time.
    std::vector<std::string> args = {"oggenc", "--quiet",    "--serial",  "1", "-q", std::to_string(quality),
                                     "-o",     ogg.string(), wav.string()};
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, "oggenc", nullptr, nullptr, argv.data(), environ) != 0) {
        error = "cannot start oggenc (Debian package vorbis-tools)";
        return false;
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = "oggenc failed";
        return false;
    }
    return true;
}

} // namespace shiptree
