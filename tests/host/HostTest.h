#pragma once
// Shared by the host tests: small textures made in memory, pixel comparison, and a clean engine after
// each test.
#include "engine/core/Color.h"
#include "engine/core/Director.h"
#include "engine/core/Ref.h"
#include "engine/resources/Texture2D.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <ostream>
#include <vector>

namespace engine {
inline std::ostream& operator<<(std::ostream& out, const Color4B& c) {
    return out << "rgba(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}
} // namespace engine

namespace hosttest {

inline constexpr engine::Color4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255};

// Rows from the top, each pixel RGBA.
inline engine::Texture2D* makeTexture(int w, int h, std::initializer_list<engine::Color4B> pixels) {
    std::vector<uint8_t> rgba;
    for (const engine::Color4B& p : pixels)
        rgba.insert(rgba.end(), {p.r, p.g, p.b, p.a});
    return engine::Texture2D::createWithPixels(w, h, std::move(rgba));
}

// Channels within 3 of each other (blending rounds differently per path); alpha is not compared.
inline engine::Texture2D* makeSolid(int n, engine::Color4B c) {
    std::vector<uint8_t> rgba;
    for (int i = 0; i < n * n; ++i)
        rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
    return engine::Texture2D::createWithPixels(n, n, std::move(rgba));
}

// n x n pixels in four colours: top left, top right, bottom left, bottom right.
inline engine::Texture2D* makeQuadrants(int n, engine::Color4B tl, engine::Color4B tr, engine::Color4B bl,
                                        engine::Color4B br) {
    std::vector<uint8_t> rgba;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const engine::Color4B& p = y < n / 2 ? (x < n / 2 ? tl : tr) : (x < n / 2 ? bl : br);
            rgba.insert(rgba.end(), {p.r, p.g, p.b, p.a});
        }
    return engine::Texture2D::createWithPixels(n, n, std::move(rgba));
}

inline bool nearColor(const engine::Color4B& a, const engine::Color4B& b) {
    constexpr int t = 3;
    return std::abs(a.r - b.r) <= t && std::abs(a.g - b.g) <= t && std::abs(a.b - b.b) <= t;
}

#define EXPECT_PIXEL(target, x, y, expected)                                                                 \
    EXPECT_PRED2(hosttest::nearColor, (target).pixel(x, y), (expected)) << "at (" << (x) << ", " << (y) << ")"

class HostTest : public ::testing::Test {
protected:
    void TearDown() override {
        engine::Director::instance().end();
        engine::AutoreleasePool::instance().clear();
    }
};

} // namespace hosttest
