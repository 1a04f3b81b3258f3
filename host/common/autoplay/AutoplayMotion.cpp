/*
 * Gives each zombie in the view a velocity and an acceleration, worked out from where it was on
 * earlier frames. `Track` matches zombies to their trails by id, adds the new position and fits
 * the movement over a short window. Its clock advances only while the field moves, so a pause does
 * not make zombies look slower. It needs calling on every frame, before the speeds are used.
 */
#include "host/common/autoplay/AutoplayMotion.h"

#include <algorithm>

namespace host::autoplay {

using engine::Vec2;

namespace {

// Walkers move straight; a person sees the others curve (an arc, a fall, a jump out of the ground).
bool Curves(EZombieMotion motion) {
    return motion == EZombieMotion::THROWN || motion == EZombieMotion::AIRBORNE ||
           motion == EZombieMotion::RISING;
}

} // namespace

void AutoplayMotion::Track(AutoplayView& view) {
    if (view.screen != Screen::Game) {
        trailCount = 0;
        started = false;
        return;
    }
    if (!started || view.time < lastTime) { // a new clock: nothing seen before counts
        trailCount = 0;
        clock = 0;
    }
    const bool moves = started && FieldMoves(view);
    if (moves) clock += view.time - lastTime;
    started = true;
    lastTime = view.time;

    int count = 0;
    for (int i = 0; i < view.zombieCount; ++i) {
        ZombieView& z = view.zombies[size_t(i)];
        // Built in `next` because `Previous` still searches `trails`, and zombies may change
        // places in the list. Copying it over afterwards forgets those that have gone.
        Trail& trail = next[count++];
        const Trail* previous = Previous(z, view.wu);
        if (previous)
            trail = *previous;
        else
            trail = Trail{z.id, z.motion, 0, {}};
        Follow(trail, z, moves);
        Estimate(trail, z);
    }
    std::copy(next, next + count, trails);
    trailCount = count;
}

bool AutoplayMotion::FieldMoves(const AutoplayView& view) const {
    return view.time > lastTime && view.playing && !view.paused && view.takesTouches;
}

// The trail to carry on, or null to start afresh: for a new id, a changed motion, whose older
// samples would spoil the fit, or a jump too far to be movement.
const AutoplayMotion::Trail* AutoplayMotion::Previous(const ZombieView& z, float wu) const {
    for (int i = 0; i < trailCount; ++i) {
        const Trail& trail = trails[i];
        if (trail.id != z.id) continue;
        if (trail.motion != z.motion || trail.count == 0) return nullptr;
        const Sample& last = trail.samples[trail.count - 1];
        // At least one frame's time, so the distance allowed does not shrink to zero while the
        // clock stands still.
        const float dt = std::max(clock - last.time, 1.0f / 60);
        if ((z.position - last.position).length() > kMaxSpeedWu * wu * dt) return nullptr;
        return &trail;
    }
    return nullptr;
}

void AutoplayMotion::Follow(Trail& trail, const ZombieView& z, bool sample) const {
    // The first sample is taken even on a still field; later ones need the clock to have advanced.
    // Sample times thus strictly rise, and `Estimate` never divides by zero.
    if (trail.count > 0 && (!sample || trail.samples[trail.count - 1].time >= clock)) return;
    if (trail.count == kSamples) {
        std::copy(trail.samples + 1, trail.samples + kSamples, trail.samples);
        --trail.count;
    }
    trail.samples[trail.count++] = {clock, z.position};
}

// A quadratic through the oldest, a middle and the newest sample of the window: exact for a steady
// speed and for a steady pull, close for an arc.
void AutoplayMotion::Estimate(const Trail& trail, ZombieView& z) {
    z.velocity = z.acceleration = Vec2();
    const int last = trail.count - 1;
    if (last < 1) return;
    const Sample& s2 = trail.samples[last];
    // Starts at the sample before the last, so two are used even when they lie further apart than
    // the window.
    int first = last - 1;
    while (first > 0 && s2.time - trail.samples[first - 1].time <= kWindow)
        --first;
    const Sample& s0 = trail.samples[first];
    const int middle = (first + last) / 2;
    // With two samples, 0 and 1, the middle comes out as 0, the first again, and only a straight
    // line can be drawn.
    if (!Curves(z.motion) || middle == first) {
        z.velocity = (s2.position - s0.position) * (1 / (s2.time - s0.time));
        return;
    }
    const Sample& s1 = trail.samples[middle];
    const Vec2 v01 = (s1.position - s0.position) * (1 / (s1.time - s0.time));
    const Vec2 v12 = (s2.position - s1.position) * (1 / (s2.time - s1.time));
    // Each mean speed holds at the middle of its span, and those middles lie half the whole time
    // apart. Positions 0, 5 and 20 at 0, 1 and 2 seconds give speeds 5 and 15, a pull of 10, and a
    // speed of 15 + 10 * 0.5 = 20 at the newest sample.
    z.acceleration = (v12 - v01) * (2 / (s2.time - s0.time));
    z.velocity = v12 + z.acceleration * ((s2.time - s1.time) / 2);
}

} // namespace host::autoplay
