// The effect mixer's share of SDL's audio thread: one 1024-frame buffer of music with every voice playing
// a long effect, summed in floats and limited, as the post-mix hook does it.
#include "engine/audio/EffectMixer.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr std::size_t kBuffer = 1024;

void BM_EffectMixerBuffer(benchmark::State& state) {
    engine::EffectMixer mixer(2, kRate);
    const std::size_t effectFrames = kRate * 2;
    std::vector<int16_t> effect(effectFrames * 2), stream(kBuffer * 2);
    for (std::size_t i = 0; i < effect.size(); ++i)
        effect[i] = int16_t(20000.0 * std::sin(double(i) * 0.01));
    const int voices = int(state.range(0));
    for (int v = 0; v < voices; ++v)
        mixer.start(unsigned(v + 1), effect.data(), effectFrames, true);
    for (auto _ : state) {
        for (std::size_t i = 0; i < stream.size(); ++i)
            stream[i] = int16_t(i * 7);
        mixer.mix(stream.data(), kBuffer);
        benchmark::DoNotOptimize(stream.data());
    }
    const double bufferSeconds = double(kBuffer) / kRate;
    state.counters["buffer_us"] =
        benchmark::Counter(1e-6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["core_percent"] = benchmark::Counter(
        bufferSeconds / 100.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EffectMixerBuffer)->Arg(0)->Arg(32)->Unit(benchmark::kMicrosecond);

} // namespace
