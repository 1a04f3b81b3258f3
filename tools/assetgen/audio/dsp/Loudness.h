#pragma once
// Loudness as a listener hears it: K-weighted mean square in the manner of broadcast meters, without gating.
// A mono effect counts as played on both speakers, so it compares fairly with stereo music.
#include "audio/dsp/Signal.h"

namespace assetgen::audio {

// Over the whole signal (music, which plays continuously).
float loudnessDb(const Stereo& s, float rate);
float loudnessDb(const Mono& s, float rate); // as if on both speakers
// The loudest 400 ms window (a one-shot, which is heard for its burst).
float shortTermLoudnessDb(const Mono& s, float rate);

} // namespace assetgen::audio
