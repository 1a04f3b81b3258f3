#pragma once
// The window loop's pace. With vsync granted, a present waits for the display and the loop goes as fast as
// that: never faster than the display's refresh, on average. Some renderers say they sync and do not: SDL
// stands in for vsync it cannot have (its software renderer, GL without a swap interval) with a sleep of
// whole milliseconds, 16 ms for 60 Hz (62.5 fps), and elsewhere a present returns at once. So frames that
// come faster than the display refreshes, over a run of them, hand the pace to the deadline (and the
// window then turns SDL's vsync off, so that its own sleep does not come on top). Without vsync
// the frame's deadline advances by the interval from the previous deadline, not from when the loop woke,
// so the sleeps' rounding never adds up: the mean interval is the interval. A frame that came late (a busy
// machine) is made up by the next ones coming sooner; a loop that fell more than kMaxBehind frames behind
// (a long frame, the background) starts again from now rather than rushing through frames to catch up.
//
// Times are seconds on a steady clock, handed in, so that the rules are tested without sleeping.
#include <array>
#include <cstddef>

namespace host {

class FramePacer {
public:
    // `refreshSeconds`: the display's refresh period (0 when unknown: 60 Hz is assumed).
    FramePacer(bool vsyncGranted, double refreshSeconds);

    // Before a frame, at `now`: how long to wait before it begins (0 when vsync paces the loop).
    double wait(double now, double interval);
    // The frame begins at `now`: its step, the time since the previous one began (at most 0.25 s).
    float begin(double now);

    bool isVsyncGranted() const { return granted; }
    bool isPacedByVsync() const { return vsync; }
    // The mean time between frames' beginnings over the last kMeanFrames intervals (fewer at first).
    double meanInterval() const;
    size_t intervals() const { return count < kMeanFrames + 1 ? (count ? count - 1 : 0) : kMeanFrames; }

    static constexpr size_t kMeanFrames = 300;
    // Vsync is judged over runs of this many frames: a run whose mean interval is shorter than this share of
    // the refresh period was not held to the display (a real one never is: slow frames only lengthen it).
    static constexpr int kCheckFrames = 60;
    static constexpr double kShortShare = 0.97;
    static constexpr double kMaxBehind = 4;

private:
    bool granted, vsync;
    double refresh;
    int checked = 0;     // frames of the current run
    double runBegin = 0; // when it began
    bool started = false, deadlineSet = false;
    double lastBegin = 0, deadline = 0;
    std::array<double, kMeanFrames + 1> begins{}; // a ring of the last beginnings
    size_t count = 0;
};

} // namespace host
