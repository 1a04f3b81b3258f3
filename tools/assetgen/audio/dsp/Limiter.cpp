#include "audio/dsp/Limiter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace assetgen::audio {

namespace {

// The gain each frame needs on its own to stay under the ceiling.
std::vector<float> neededGain(const Stereo& s, float ceiling) {
    std::vector<float> g(s.frames());
    for (std::size_t i = 0; i < g.size(); ++i) {
        const float p = std::max(std::fabs(s.l[i]), std::fabs(s.r[i]));
        g[i] = p > ceiling ? ceiling / p : 1.0f;
    }
    return g;
}

// out[i] = min of g over [i, i + w], wrapping; a monotonic queue keeps it linear.
std::vector<float> aheadMin(const std::vector<float>& g, std::size_t w) {
    const std::size_t n = g.size();
    std::vector<float> out(n);
    std::vector<std::size_t> q(n + w + 1);
    std::size_t head = 0, tail = 0;
    for (std::size_t j = n + w; j-- > 0;) {
        const float v = g[j % n];
        while (tail > head && g[q[tail - 1] % n] >= v)
            --tail;
        q[tail++] = j;
        while (q[head] > j + w)
            ++head;
        if (j < n) out[j] = g[q[head] % n];
    }
    return out;
}

// Lets the gain recover slowly; two laps so the state at the seam is the steady one.
void release(std::vector<float>& g, float coef) {
    const std::size_t n = g.size();
    float prev = 1.0f;
    for (std::size_t lap = 0; lap < 2; ++lap)
        for (std::size_t i = 0; i < n; ++i) {
            prev = std::min(g[i], 1.0f - (1.0f - prev) * coef);
            if (lap == 1) g[i] = prev;
        }
}

// Mean over [i - w + 1, i], wrapping: smooths the attack without letting a peak through.
std::vector<float> trailingMean(const std::vector<float>& g, std::size_t w) {
    const std::size_t n = g.size();
    std::vector<float> out(n);
    double sum = 0.0;
    for (std::size_t k = 0; k < w; ++k)
        sum += g[(n - w + 1 + k) % n];
    for (std::size_t i = 0; i < n; ++i) {
        out[i] = float(sum / double(w));
        sum += g[(i + 1) % n] - g[(i + n + 1 - w) % n];
    }
    return out;
}

} // namespace

void limitLoop(Stereo& s, float ceilingDb, float rate, float releaseSeconds) {
    if (s.frames() == 0) return;
    const std::size_t w = std::max<std::size_t>(1, toSamples(0.0015, rate));
    std::vector<float> g = aheadMin(neededGain(s, dbToGain(ceilingDb)), w);
    release(g, std::exp(-1.0f / (releaseSeconds * rate)));
    g = trailingMean(g, w);
    for (std::size_t i = 0; i < s.frames(); ++i) {
        s.l[i] *= g[i];
        s.r[i] *= g[i];
    }
}

} // namespace assetgen::audio
