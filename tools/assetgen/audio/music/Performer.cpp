/*
 * Adds each hit and note of a score into the stem of its part, then wraps all six stems onto one
 * loop length. Rendering may run past the loop's end and grows the buffers as it goes, so folding
 * has to wait until everything is in. Seeds come from the length of the song's name and from a
 * counter, so they are the same on each run.
 */
#include "audio/music/Performer.h"

#include "audio/music/DrumKit.h"
#include "audio/music/Voices.h"

#include <cstring>

namespace assetgen::audio::music {

namespace {

// The balance inside the kit, before the song's own levels.
float drumGain(Drum d) {
    switch (d) {
    case Drum::Kick:
        return 1.0f;
    case Drum::Snare:
        return 0.7f;
    case Drum::Clap:
        return 0.6f;
    case Drum::Hat:
        return 0.3f;
    case Drum::Open:
        return 0.25f;
    case Drum::Ride:
        return 0.16f;
    case Drum::Crash:
        return 0.3f;
    default:
        return 0.65f; // toms
    }
}

void mixHit(Stereo& out, const Mono& sample, std::size_t start, float gain, float pan) {
    if (out.frames() < start + sample.size()) {
        out.l.resize(start + sample.size(), 0.0f);
        out.r.resize(start + sample.size(), 0.0f);
    }
    // The nearer side keeps its full gain and only the far side drops: pan -0.35 gives left 1 and
    // right 0.65.
    const float gl = gain * std::min(1.0f, 1.0f - pan), gr = gain * std::min(1.0f, 1.0f + pan);
    for (std::size_t i = 0; i < sample.size(); ++i) {
        out.l[start + i] += gl * sample[i];
        out.r[start + i] += gr * sample[i];
    }
}

void playDrums(const Song& song, const Score& score, Stems& stems) {
    const DrumKit kit(song.kit, std::strlen(song.name) * 977 + 5);
    for (const Hit& h : score.hits) {
        Stereo& out = h.drum == Drum::Kick ? stems.kick : stems.drums;
        mixHit(out, kit.sample(h.drum), toSamples(h.start, kRate), drumGain(h.drum) * h.velocity,
               DrumKit::pan(h.drum));
    }
}

void playNotes(const Song& song, const Score& score, Stems& stems) {
    for (const Note& n : score.bass)
        renderBass(song.bass, n, stems.bass);
    float previous = score.lead.empty() ? 0.0f : score.lead.back().pitch;
    for (const Note& n : score.lead) {
        renderLead(song.lead, n, previous, stems.lead);
        previous = n.pitch;
    }
    uint64_t seed = 1;
    for (const Note& n : score.pad)
        renderPad(song.pad, n, seed++, stems.pad);
    // The sign flips before each note is rendered, so the first goes to -0.35 and the next to
    // 0.35.
    float pan = 0.35f;
    for (const Note& n : score.arp)
        renderArp(song.arp, n, pan = -pan, stems.arp);
}

} // namespace

void foldOntoLoop(Stereo& s, std::size_t frames) {
    // A stem that ends early, or has no notes at all, is padded with silence to the full loop.
    s.l.resize(std::max(s.frames(), frames), 0.0f);
    s.r.resize(s.l.size(), 0.0f);
    // The modulo lets a long tail cross the seam more than once: with 100 frames, sample 250 lands
    // on 50. Only indices below `frames` are written, so the tail being read does not change.
    for (std::size_t i = frames; i < s.frames(); ++i) {
        s.l[i % frames] += s.l[i];
        s.r[i % frames] += s.r[i];
    }
    s.l.resize(frames);
    s.r.resize(frames);
}

Stems perform(const Song& song, const Score& score) {
    Stems stems;
    playDrums(song, score, stems);
    playNotes(song, score, stems);
    const std::size_t frames = toSamples(score.length, kRate);
    for (Stereo* s : {&stems.kick, &stems.drums, &stems.bass, &stems.lead, &stems.pad, &stems.arp})
        foldOntoLoop(*s, frames);
    return stems;
}

} // namespace assetgen::audio::music
