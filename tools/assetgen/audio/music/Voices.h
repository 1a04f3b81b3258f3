#pragma once
// The pitched voices. Each renders one note into a stereo buffer at the note's start.
#include "audio/dsp/Signal.h"
#include "audio/music/Sequencer.h"
#include "audio/music/Song.h"

#include <cstdint>

namespace assetgen::audio::music {

void renderBass(const BassVoice& v, const Note& n, Stereo& out);
// `from` is the pitch a legato note glides from.
void renderLead(const LeadVoice& v, const Note& n, float from, Stereo& out);
void renderPad(const PadVoice& v, const Note& n, uint64_t seed, Stereo& out);
void renderArp(const ArpVoice& v, const Note& n, float pan, Stereo& out);

} // namespace assetgen::audio::music
