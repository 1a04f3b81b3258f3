/*
 * Keeps one process-wide flag, false at launch, that ShutDown() sets and Start() clears.
 */
#include "Common/AppLifetime.h"

namespace {
bool s_shutDown = false;
} // namespace

bool AppLifetime::HasShutDown() {
    return s_shutDown;
}

void AppLifetime::Start() {
    s_shutDown = false;
}

void AppLifetime::ShutDown() {
    s_shutDown = true;
}
