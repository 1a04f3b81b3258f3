/*
 * Sends a web link to the desktop's handler through the spawner the opener was built with. The
 * link check comes before the spawner, so a refused link starts nothing. A true result means that
 * the spawner accepted the command, not that a page was shown.
 */
#include "host/desktop/UrlOpener.h"

#include "host/devtools/Printable.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <thread>

extern char** environ;

namespace host {

namespace {

// The game ignores SIGPIPE; the program it starts gets the usual one back.
int spawnWithUsualSignals(pid_t& pid, char* const* argv) {
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    // The set of signals to reset takes effect only with this flag; an ignored signal would
    // otherwise stay ignored across the exec.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    const int rc = posix_spawnp(&pid, argv[0], nullptr, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    return rc;
}

} // namespace

Spawner processSpawner() {
    return [](const std::vector<std::string>& args) {
        // These pointers borrow the strings of `args`, which outlive the spawn call.
        std::vector<char*> argv;
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        pid_t pid = 0;
        if (spawnWithUsualSignals(pid, argv.data()) != 0) return false;
        // Reaped off the main thread: the handler may take its time to hand the link over.
        std::thread([pid] {
            // The pid was captured by value, as the spawner returns before the child ends. Without
            // this wait the ended child would stay a zombie.
            int status = 0;
            waitpid(pid, &status, 0);
        }).detach();
        return true;
    };
}

Spawner notingSpawner() {
    return [](const std::vector<std::string>& args) {
        std::printf("openURL: headless, not opened: %s\n", printable(args.back()).c_str());
        std::fflush(stdout);
        return true;
    };
}

bool UrlOpener::open(const std::string& url) const {
    if (!isWebUrl(url)) {
        std::fprintf(stderr, "openURL: refused '%s': only plain http and https links open\n",
                     printable(url).c_str());
        return false;
    }
    if (!spawn({"xdg-open", url})) {
        std::fprintf(stderr, "openURL: cannot start xdg-open\n");
        return false;
    }
    return true;
}

} // namespace host
