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

ScenePicture::Mask ScenePicture::Changes(const std::vector<engine::Sprite*>& sprites, const std::string& name,
                                         int threshold) {
    Draw(name);
    const std::vector<engine::Color4B> shown = Pixels();
    std::vector<bool> visible;
    for (engine::Sprite* sprite : sprites)
        visible.push_back(sprite->isVisible()), sprite->setVisible(false);
    Draw();
    const std::vector<engine::Color4B> hidden = Pixels();
    for (size_t i = 0; i < sprites.size(); ++i)
        sprites[i]->setVisible(visible[i]);
    Mask mask{getWidth(), getHeight(), std::vector<bool>(shown.size())};
    for (size_t k = 0; k < shown.size(); ++k)
        mask.on[k] = std::abs(shown[k].r - hidden[k].r) + std::abs(shown[k].g - hidden[k].g) +
                         std::abs(shown[k].b - hidden[k].b) >
                     threshold;
    return mask;
}

} // namespace gametest
