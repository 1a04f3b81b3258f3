#include "host/desktop/QuitSignals.h"

#include <signal.h>

#include <atomic>
#include <iterator>

namespace host {

namespace {

constexpr int kQuitSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Lock-free, so the handler may touch it.
std::atomic<bool> s_signalled{false};
static_assert(std::atomic<bool>::is_always_lock_free);

struct sigaction s_before[std::size(kQuitSignals) + 1];

void noteSignal(int) {
    s_signalled.store(true);
}

} // namespace

QuitSignals::QuitSignals() {
    s_signalled.store(false);
    struct sigaction quit = {};
    quit.sa_handler = noteSignal;
    sigemptyset(&quit.sa_mask);
    // Reads and writes under way go on; the window's wait for events ends on its timeout at the latest.
    quit.sa_flags = SA_RESTART;
    for (size_t i = 0; i < std::size(kQuitSignals); ++i)
        sigaction(kQuitSignals[i], &quit, &s_before[i]);
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, &s_before[std::size(kQuitSignals)]);
}

QuitSignals::~QuitSignals() {
    for (size_t i = 0; i < std::size(kQuitSignals); ++i)
        sigaction(kQuitSignals[i], &s_before[i], nullptr);
    sigaction(SIGPIPE, &s_before[std::size(kQuitSignals)], nullptr);
}

bool QuitSignals::take() {
    return s_signalled.exchange(false);
}

} // namespace host
