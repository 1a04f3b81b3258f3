#pragma once
// The running scene drawn to an off-screen frame of the window's size and read back with rows counted from
// the bottom, as the scene counts them. Held by a fixture and opened in its SetUp, once the game runs. Set
// GF_SCREENSHOT_DIR to keep the pictures drawn with a name.
#include "engine/core/Color.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/scene/Sprite.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace gametest {

class ScenePicture {
public:
    // Frame pixels that are on, rows counted from the bottom.
    struct Mask {
        int width = 0, height = 0;
        std::vector<bool> on;
        std::vector<engine::Color4B> shown; // the picture with the nodes shown
        bool at(int x, int y) const {
            return x >= 0 && y >= 0 && x < width && y < height && on[size_t(y) * width + x];
        }
        int Count() const;
    };
    // The pixels that are on: their bounds in frame pixels and how many.
    struct Box {
        int left = 1 << 20, bottom = 1 << 20, right = -1, top = -1, count = 0;
        float centreX() const { return (left + right) / 2.0f; }
        float centreY() const { return (bottom + top) / 2.0f; }
    };
    static Box BoundsOf(const Mask& mask);

    // A fatal failure when SDL cannot make the frame.
    void Open();
    // Draws the scene as it stands; kept as the PNG `name` unless the name is empty.
    void Draw(const std::string& name = "");
    // The frame as last drawn, [y * width + x].
    std::vector<engine::Color4B> Pixels() const;
    // At (x, y) in frame pixels; transparent black outside the frame.
    engine::Color4B At(int x, int y) const { return target->pixel(x, target->getHeight() - 1 - y); }
    // Drawn with and without `nodes` (each left shown or hidden as it was): the pixels whose red, green
    // and blue differ by more than `threshold` together. The first picture is kept as `name`.
    Mask Changes(const std::vector<engine::Node*>& nodes, const std::string& name = "", int threshold = 24);
    template <class N>
    Mask Changes(const std::vector<N*>& nodes, const std::string& name = "", int threshold = 24) {
        return Changes(std::vector<engine::Node*>(nodes.begin(), nodes.end()), name, threshold);
    }

    int getWidth() const { return target->getWidth(); }
    int getHeight() const { return target->getHeight(); }

private:
    std::unique_ptr<engine::OffscreenTarget> target;
};

} // namespace gametest
