#include "audio/music/Mixdown.h"

#include "audio/dsp/Delay.h"
#include "audio/dsp/Filter.h"
#include "audio/dsp/Limiter.h"
#include "audio/dsp/Loudness.h"
#include "audio/dsp/Reverb.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace assetgen::audio::music {

namespace {

// Runs `step(i, keep)` over the end of the loop to settle the state as it is at the seam, then over the
// whole loop keeping the results. Every tail here (room, echo, pump, filter) dies well within the warm-up.
template <class Step> void aroundTheLoop(std::size_t frames, Step&& step) {
    const std::size_t warmUp = std::min(frames, toSamples(6.0, kRate));
    for (std::size_t i = frames - warmUp; i < frames; ++i)
        step(i, false);
    for (std::size_t i = 0; i < frames; ++i)
        step(i, true);
}

// The gain that dips at every kick and swells back within about half a beat.
std::vector<float> pumpCurve(const Score& score, std::size_t frames, float depth) {
    std::vector<float> kickAt(frames, 0.0f), gain(frames, 1.0f);
    for (const Hit& h : score.hits)
        if (h.drum == Drum::Kick) kickAt[toSamples(h.start, kRate) % frames] = h.velocity;
    const float fall = std::exp(-1.0f / float(score.beat * 0.3 * kRate));
    const float smooth = 1.0f - std::exp(-1.0f / (0.004f * kRate));
    float env = 0.0f, g = 1.0f;
    aroundTheLoop(frames, [&](std::size_t i, bool keep) {
        env = std::fmax(env * fall, depth * kickAt[i]);
        g += smooth * ((1.0f - env) - g);
        if (keep) gain[i] = g;
    });
    return gain;
}

void applyGain(Stereo& s, const std::vector<float>& g) {
    for (std::size_t i = 0; i < s.frames(); ++i) {
        s.l[i] *= g[i];
        s.r[i] *= g[i];
    }
}

void addScaled(Stereo& dst, const Stereo& src, float gain) {
    for (std::size_t i = 0; i < dst.frames(); ++i) {
        dst.l[i] += gain * src.l[i];
        dst.r[i] += gain * src.r[i];
    }
}

Stereo room(const Stereo& send, float decay) {
    Stereo wet(send.frames());
    Reverb reverb(kRate, decay, 5000.0f, 1.0f);
    aroundTheLoop(send.frames(), [&](std::size_t i, bool keep) {
        float l, r;
        reverb.process(send.l[i], send.r[i], l, r);
        if (keep) wet.l[i] = l, wet.r[i] = r;
    });
    return wet;
}

// A dotted-eighth echo that bounces between the speakers.
Stereo echo(const Stereo& send, double beat) {
    const std::size_t d = toSamples(beat * 0.75, kRate);
    Stereo wet(send.frames());
    DelayLine left(d), right(d);
    OnePole toneL(3500.0f, kRate), toneR(3500.0f, kRate);
    aroundTheLoop(send.frames(), [&](std::size_t i, bool keep) {
        const float l = left.read(d), r = right.read(d);
        left.write(0.5f * (send.l[i] + send.r[i]) + 0.38f * toneR.low(r));
        right.write(0.38f * toneL.low(l));
        if (keep) wet.l[i] = l, wet.r[i] = r;
    });
    return wet;
}

void highpass(Stereo& s, float hz) {
    Biquad l = Biquad::highpass(hz, 0.7f, kRate), r = Biquad::highpass(hz, 0.7f, kRate);
    Stereo out(s.frames());
    aroundTheLoop(s.frames(), [&](std::size_t i, bool keep) {
        const float a = l.process(s.l[i]), b = r.process(s.r[i]);
        if (keep) out.l[i] = a, out.r[i] = b;
    });
    s = std::move(out);
}

// Loudness of the mid signal, as if both channels carried it: cheaper, and close enough for a balance.
float midLoudnessDb(const Stereo& s) {
    Mono mid(s.frames());
    for (std::size_t i = 0; i < s.frames(); ++i)
        mid[i] = 0.5f * (s.l[i] + s.r[i]);
    return loudnessDb(mid, kRate);
}

// Each stem is first brought to a loudness fit for its role, so the song's levels are a balance in the
// same units whatever the voices' timbres; silent stems stay silent.
void balance(Stems& st, const MixLevels& m) {
    const std::pair<Stereo*, float> roles[] = {
        {&st.kick, -14.0f + gainToDb(m.kick)}, {&st.drums, -17.0f + gainToDb(m.drums)},
        {&st.bass, -15.0f + gainToDb(m.bass)}, {&st.lead, -15.0f + gainToDb(m.lead)},
        {&st.pad, -21.0f + gainToDb(m.pad)},   {&st.arp, -21.0f + gainToDb(m.arp)}};
    for (const auto& [stem, target] : roles)
        if (peak(*stem) > 0.0f) scale(*stem, dbToGain(target - midLoudnessDb(*stem)));
}

Stereo sum(const Song& song, const Score& score, Stems& st) {
    const MixLevels& m = song.mix;
    balance(st, m);
    const std::vector<float> pump = pumpCurve(score, st.kick.frames(), m.pump);
    applyGain(st.pad, pump);
    applyGain(st.arp, pump);
    Stereo send(st.kick.frames()), echoSend(st.kick.frames());
    addScaled(send, st.drums, 0.12f);
    addScaled(send, st.lead, 0.3f);
    addScaled(send, st.pad, 0.5f);
    addScaled(send, st.arp, 0.35f);
    addScaled(echoSend, st.lead, 1.0f);
    addScaled(echoSend, st.arp, 0.4f);
    Stereo wet = room(send, 2.2f);
    applyGain(wet, pump);
    Stereo out(st.kick.frames());
    for (const Stereo* stem : {&st.kick, &st.drums, &st.bass, &st.lead, &st.pad, &st.arp})
        addScaled(out, *stem, 1.0f);
    addScaled(out, wet, m.reverb);
    addScaled(out, echo(echoSend, score.beat), m.delay);
    highpass(out, 28.0f);
    return out;
}

} // namespace

Stereo mixdown(const Song& song, const Score& score, Stems& stems, float loudness) {
    const Stereo dry = sum(song, score, stems);
    // Limiting takes a little loudness away; a few rounds find the gain that lands on target.
    float gainDb = loudness - loudnessDb(dry, kRate);
    Stereo out = dry;
    for (int round = 0; round < 4; ++round) {
        out = dry;
        scale(out, dbToGain(gainDb));
        limitLoop(out, kMusicCeilingDb, kRate);
        const float miss = loudness - loudnessDb(out, kRate);
        if (std::fabs(miss) < 0.1f) break;
        gainDb += miss;
    }
    return out;
}

} // namespace assetgen::audio::music
