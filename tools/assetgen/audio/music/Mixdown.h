#pragma once
// Stems to a finished loop: the pump under the kick, room and echo sends, the master bus and its limiter.
// Every stateful stage starts from the state it has at the end of the loop, so the seam is seamless.
#include "audio/dsp/Signal.h"
#include "audio/music/Performer.h"
#include "audio/music/Sequencer.h"
#include "audio/music/Song.h"

namespace assetgen::audio::music {

inline constexpr float kMusicCeilingDb = -1.3f; // under -1 dBFS after rounding to 16 bits

// `loudness` is the target in K-weighted dB over the whole loop.
Stereo mixdown(const Song& song, const Score& score, Stems& stems, float loudness);

} // namespace assetgen::audio::music
