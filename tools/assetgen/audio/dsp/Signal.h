#pragma once
// Sample buffers and the level helpers every recipe ends with.
#include <cstddef>
#include <vector>

namespace assetgen::audio {

using Mono = std::vector<float>;

struct Stereo {
    Mono l, r;
    explicit Stereo(std::size_t frames = 0) : l(frames, 0.0f), r(frames, 0.0f) {}
    std::size_t frames() const { return l.size(); }
};

inline std::size_t toSamples(double seconds, double rate) {
    return seconds <= 0.0 ? 0 : static_cast<std::size_t>(seconds * rate + 0.5);
}

float dbToGain(float db);
float gainToDb(float gain);
float peak(const Mono& s);
float peak(const Stereo& s);
void scale(Mono& s, float gain);
void scale(Stereo& s, float gain);
// Scales so the largest sample sits at `db` dBFS.
void normalisePeak(Mono& s, float db);
// Linear fades at both ends so a one-shot starts and stops at rest.
void fadeEdges(Mono& s, std::size_t in, std::size_t out);
// Adds `src` into `dst` from `offset`, growing `dst` when needed.
void mixAt(Mono& dst, const Mono& src, std::size_t offset, float gain = 1.0f);
// Cuts trailing near-silence (below `floorDb`) and fades the new end.
void trimTail(Mono& s, float floorDb, std::size_t fade);
// Soft saturation that keeps small signals linear.
void saturate(Mono& s, float drive);

} // namespace assetgen::audio
