// The window loop's pace (host/desktop/FramePacer.h), on simulated clocks: the deadline without vsync and
// the check that a granted vsync really holds the frames to the display.
#include "host/desktop/FramePacer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

using host::FramePacer;

constexpr double kInterval = 1.0 / 60;

// A loop on a simulated clock: each frame works, waits as the pacer says (the sleep overshooting a little,
// as a real one does) and presents, which under vsync may wait too.
struct Loop {
    FramePacer pacer;
    double now = 100;
    std::mt19937 random{7};

    explicit Loop(bool vsync, double refresh = kInterval) : pacer(vsync, refresh) {}

    double uniform(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    }

    // `present` turns the time the frame's work ended into the time the present returned.
    template <class Present> void frame(double work, Present present) {
        const double wait = pacer.wait(now, kInterval);
        EXPECT_GE(wait, 0);
        if (wait > 0) now += wait + uniform(0, 0.0015); // sleeps wake late, never early
        pacer.begin(now);
        now = present(now + work);
    }
    void frame(double work) {
        frame(work, [](double t) { return t; });
    }
};

TEST(FramePacer, WithoutVsyncTheDeadlineKeepsTheMeanAtTheInterval) {
    Loop loop(false);
    for (int i = 0; i < 1000; ++i)
        loop.frame(loop.uniform(0.001, 0.012));
    EXPECT_FALSE(loop.pacer.isPacedByVsync());
    EXPECT_EQ(loop.pacer.intervals(), FramePacer::kMeanFrames);
    // The sleeps' lateness does not add up: over 300 frames it is at most one sleep's, 1.5 ms / 300.
    EXPECT_NEAR(loop.pacer.meanInterval(), kInterval, 0.0015 / 300 + 1e-9);
}

TEST(FramePacer, ALateFrameIsMadeUpAndAStallStartsAfresh) {
    Loop loop(false);
    for (int i = 0; i < 400; ++i)
        loop.frame(i == 100 ? 0.040 : 0.005); // one frame of 40 ms: about two intervals late
    EXPECT_NEAR(loop.pacer.meanInterval(), kInterval, 0.0015 / 300 + 1e-9);

    // A second's stall (the background, a debugger): the next frame goes at once, the one after it a whole
    // interval later, not a rush of frames to catch up.
    loop.now += 1.0;
    EXPECT_EQ(loop.pacer.wait(loop.now, kInterval), 0);
    loop.pacer.begin(loop.now);
    loop.now += 0.005;
    EXPECT_NEAR(loop.pacer.wait(loop.now, kInterval), kInterval - 0.005, 1e-9);
}

TEST(FramePacer, AVsyncThatWaitsForTheDisplayPacesTheLoop) {
    Loop loop(true);
    // The present returns at the next refresh; some frames are slow and miss one.
    const auto nextRefresh = [](double t) { return std::ceil(t / kInterval) * kInterval; };
    for (int i = 0; i < 600; ++i) {
        loop.frame(i % 7 == 0 ? 0.020 : 0.004, nextRefresh);
        EXPECT_TRUE(loop.pacer.isPacedByVsync()) << i;
    }
    EXPECT_TRUE(loop.pacer.isVsyncGranted());
    EXPECT_GE(loop.pacer.meanInterval(), kInterval);
}

TEST(FramePacer, AVsyncThatDoesNotHoldFallsBackToTheDeadline) {
    struct Case {
        const char* name;
        double present; // how long a present takes at least
    } cases[] = {{"returns at once", 0}, {"SDL's stand-in: 16 ms since the last", 0.016}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Loop loop(true);
        double last = loop.now;
        const auto standIn = [&](double t) { return last = std::max(t, last + c.present); };
        int frames = 0;
        while (loop.pacer.isPacedByVsync() && frames < 1000) {
            loop.frame(0.002, standIn);
            ++frames;
        }
        EXPECT_LE(frames, FramePacer::kCheckFrames + 1);
        EXPECT_TRUE(loop.pacer.isVsyncGranted());
        // The window turns SDL's vsync off then: presents return at once and the deadline paces.
        for (int i = 0; i < 400; ++i)
            loop.frame(0.002);
        EXPECT_NEAR(loop.pacer.meanInterval(), kInterval, 0.0015 / 300 + 1e-9);
    }
}

TEST(FramePacer, TheMeanCoversTheFramesThereAre) {
    FramePacer pacer(false, 0);
    EXPECT_EQ(pacer.intervals(), 0u);
    EXPECT_EQ(pacer.meanInterval(), 0);
    EXPECT_EQ(pacer.begin(10), 0); // the first frame has no step before it
    EXPECT_FLOAT_EQ(pacer.begin(10.02), 0.02f);
    EXPECT_FLOAT_EQ(pacer.begin(11), 0.25f); // a step is at most a quarter of a second
    EXPECT_EQ(pacer.intervals(), 2u);
    EXPECT_DOUBLE_EQ(pacer.meanInterval(), 0.5);
}

} // namespace
