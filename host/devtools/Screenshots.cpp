/*
 * Matches the run's frame numbers against the list of requests, saves the pictures that are due,
 * and at the end names those the run never reached.
 */
#include "host/devtools/Screenshots.h"

#include "engine/render/Screenshot.h"

#include <cstdio>

namespace host {

bool Screenshots::wants(unsigned long frame) const {
    for (const ScreenshotRequest& r : requests)
        if (r.frame == frame) return true;
    return false;
}

// Goes on after a failed save, so other files due at this frame are still written. With nothing
// due it returns true.
bool Screenshots::take(unsigned long frame, SDL_Renderer* renderer) {
    bool ok = true;
    for (const ScreenshotRequest& r : requests) {
        if (r.frame != frame) continue;
        std::string error;
        if (!engine::saveScreenshot(renderer, r.path, error)) {
            std::fprintf(stderr, "screenshot: %s\n", error.c_str());
            ok = false;
        }
    }
    return ok;
}

bool Screenshots::reportMissed(unsigned long framesRun) const {
    bool none = true;
    for (const ScreenshotRequest& r : requests) {
        // With framesRun 10, requests for frames 0 to 9 count as reached and one for 10 is missed.
        if (r.frame < framesRun) continue;
        std::fprintf(stderr, "screenshot: %s not taken: the run ended after %lu frames\n", r.path.c_str(),
                     framesRun);
        none = false;
    }
    return none;
}

} // namespace host
