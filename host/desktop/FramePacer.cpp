/*
 * Decides how long the loop waits before a frame and how large that frame's step is. For each
 * frame, wait comes before begin: the first begin starts the run of frames by which wait judges
 * vsync, and a run that is too short switches to deadlines for good.
 */
#include "host/desktop/FramePacer.h"

#include <algorithm>
#include <cstdio>

namespace host {

FramePacer::FramePacer(bool vsyncGranted, double refreshSeconds)
    : granted(vsyncGranted), vsync(vsyncGranted), refresh(refreshSeconds > 0 ? refreshSeconds : 1.0 / 60.0) {}

double FramePacer::wait(double now, double interval) {
    if (vsync && started && ++checked == kCheckFrames) {
        // At 60 Hz, 60 frames in under 0.97 s end the trust in vsync; at 62.5 fps they take 0.96
        // s.
        if ((now - runBegin) / kCheckFrames < kShortShare * refresh) {
            vsync = false;
            std::fprintf(stderr,
                         "window: vsync does not hold the frames to the display's %.1f Hz; the frame "
                         "cap paces them\n",
                         1 / refresh);
        }
        checked = 0;
        runBegin = now;
    }
    if (vsync) return 0;
    if (!deadlineSet) {
        deadlineSet = true;
        deadline = now;
        return 0;
    }
    deadline += interval;
    if (deadline < now - kMaxBehind * interval) deadline = now; // far behind: no rush of frames to catch up
    return std::max(0.0, deadline - now);
}

float FramePacer::begin(double now) {
    const double elapsed = started ? now - lastBegin : 0;
    if (!started) runBegin = now;
    started = true;
    lastBegin = now;
    begins[count % begins.size()] = now;
    ++count;
    return float(std::min(elapsed, 0.25));
}

double FramePacer::meanInterval() const {
    const size_t n = intervals();
    if (n == 0) return 0;
    const double newest = begins[(count - 1) % begins.size()];
    // n intervals need n + 1 beginnings, hence the ring's extra slot.
    const double oldest = begins[(count - 1 - n) % begins.size()];
    return (newest - oldest) / double(n);
}

} // namespace host
