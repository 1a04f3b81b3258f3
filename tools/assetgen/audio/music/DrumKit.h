#pragma once
// The drums of one song, each rendered once as a one-shot and then mixed in at every hit.
#include "audio/dsp/Signal.h"
#include "audio/music/Sequencer.h"
#include "audio/music/Song.h"

#include <array>
#include <cstdint>

namespace assetgen::audio::music {

class DrumKit {
public:
    DrumKit(const Kit& kit, uint64_t seed);
    const Mono& sample(Drum d) const { return samples_[std::size_t(d)]; }
    static float pan(Drum d); // -1 left .. 1 right

private:
    std::array<Mono, std::size_t(Drum::Count)> samples_;
};

} // namespace assetgen::audio::music
