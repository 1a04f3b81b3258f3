#pragma once
// The 37 effects by file name, each with its recipe and level.
#include "audio/dsp/Signal.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace assetgen::audio::fx {

struct EffectSpec {
    std::string name;
    std::function<Mono()> make;
    float peakDb; // where the loudest sample sits
};

const std::vector<EffectSpec>& effectTable();

// The shot as written: the loudest effect, which the music is matched against.
float shotLoudnessDb();

// Renders every effect at its level: none louder than the shot, which must stay the loudest.
void writeEffects(const std::filesystem::path& dir);

} // namespace assetgen::audio::fx
