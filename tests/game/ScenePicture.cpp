/*
 * Renders the director's scene off screen and compares pictures pixel by pixel, to find where
 * given nodes show. Open must succeed first, since drawing and reading use the target it makes.
 * Changes draws the scene with and without the nodes and marks what differs, and BoundsOf turns
 * those marks into a box and a count.
 */
#include "ScenePicture.h"

#include "engine/core/Director.h"
#include "engine/render/Screenshot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace gametest {

int ScenePicture::Mask::Count() const {
    return int(std::count(on.begin(), on.end(), true));
}

void ScenePicture::Open() {
    const engine::Size frame = engine::Director::instance().getFrameSize();
    std::string error;
    target = engine::OffscreenTarget::create(int(frame.width), int(frame.height), error);
    ASSERT_TRUE(target) << error;
}

void ScenePicture::Draw(const std::string& name) {
    engine::Director& director = engine::Director::instance();
    director.drawScene();
    target->getRenderer().render(director.getDrawList(), director.getFrameSize());
    const char* dir = std::getenv("GF_SCREENSHOT_DIR");
    if (!dir || name.empty()) return;
    std::string error;
    EXPECT_TRUE(engine::saveScreenshot(target->getRenderer().sdl(), std::string(dir) + "/" + name, error))
        << error;
}

std::vector<engine::Color4B> ScenePicture::Pixels() const {
    const int w = getWidth(), h = getHeight();
    std::vector<engine::Color4B> pixels(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pixels[size_t(y) * w + x] = At(x, y);
    return pixels;
}

ScenePicture::Mask ScenePicture::Changes(const std::vector<engine::Node*>& nodes, const std::string& name,
                                         int threshold) {
    Draw(name);
    Mask mask{getWidth(), getHeight(), {}, Pixels()};
    std::vector<bool> visible;
    // Visibility is noted just before hiding. List a node once only: a second entry would note it
    // as hidden, and restoring in order would leave it so.
    for (engine::Node* node : nodes)
        visible.push_back(node->isVisible()), node->setVisible(false);
    Draw();
    const std::vector<engine::Color4B> hidden = Pixels();
    for (size_t i = 0; i < nodes.size(); ++i)
        nodes[i]->setVisible(visible[i]);
    const std::vector<engine::Color4B>& shown = mask.shown;
    mask.on.resize(shown.size());
    // The differences of the three colours are added, alpha left out. With a threshold of 24,
    // differences of 10, 10 and 5 make 25 and turn the pixel on; a sum of exactly 24 does not.
    for (size_t k = 0; k < shown.size(); ++k)
        mask.on[k] = std::abs(shown[k].r - hidden[k].r) + std::abs(shown[k].g - hidden[k].g) +
                         std::abs(shown[k].b - hidden[k].b) >
                     threshold;
    return mask;
}

ScenePicture::Box ScenePicture::BoundsOf(const Mask& mask) {
    // Starts inside out, so the first pixel sets all four sides. Pixels (3, 5) and (7, 6) give 3
    // to 7 across, 5 to 6 up and a count of 2; an empty mask keeps count 0 and left above right.
    Box b;
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x)
            if (mask.at(x, y))
                b = {std::min(b.left, x), std::min(b.bottom, y), std::max(b.right, x), std::max(b.top, y),
                     b.count + 1};
    return b;
}

} // namespace gametest
