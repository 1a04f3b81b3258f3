#pragma once
// Plays a score with a song's voices into separate stems, each folded onto the loop so that
// whatever rings past the end sounds again at the top.
#include "audio/dsp/Signal.h"
#include "audio/music/Sequencer.h"
#include "audio/music/Song.h"

namespace assetgen::audio::music {

struct Stems {
    Stereo kick, drums, bass, lead, pad, arp;
};

Stems perform(const Song& song, const Score& score);

// Adds everything past `frames` back onto the start and cuts the buffer to `frames`.
void foldOntoLoop(Stereo& s, std::size_t frames);

} // namespace assetgen::audio::music
