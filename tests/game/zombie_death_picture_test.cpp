#include "ZombieDamageFixture.h"

#include "engine/render/OffscreenTarget.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/Sprite.h"

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace gametest {
namespace {

using engine::Vec2;

// What the killed zombies leave on screen: the pixels that change when the heads, the body parts or the
// blood are hidden. Set GF_SCREENSHOT_DIR to keep the picture.
class ZombieDeathPictureTest : public ZombieDamageFixture {
protected:
    void SetUp() override {
        ZombieDamageFixture::SetUp();
        const engine::Size frame = director.getFrameSize();
        std::string error;
        target = engine::OffscreenTarget::create(int(frame.width), int(frame.height), error);
        ASSERT_TRUE(target) << error;
    }

    // The frame, rows counted from the bottom.
    std::vector<engine::Color4B> Draw(const std::string& name = "") {
        director.drawScene();
        target->getRenderer().render(director.getDrawList(), director.getFrameSize());
        const char* dir = std::getenv("GF_SCREENSHOT_DIR");
        if (dir && !name.empty()) {
            std::string error;
            EXPECT_TRUE(
                engine::saveScreenshot(target->getRenderer().sdl(), std::string(dir) + "/" + name, error))
                << error;
        }
        const int w = target->getWidth(), h = target->getHeight();
        std::vector<engine::Color4B> pixels(size_t(w) * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                pixels[size_t(y) * w + x] = target->pixel(x, h - 1 - y);
        return pixels;
    }

    // Pixels within `half` (design units) of `centre` that change when `sprites` are hidden.
    int Changed(const std::vector<engine::Sprite*>& sprites, Vec2 centre, float half) {
        const std::vector<engine::Color4B> shown = Draw();
        for (engine::Sprite* sprite : sprites)
            sprite->setVisible(false);
        const std::vector<engine::Color4B> hidden = Draw();
        for (engine::Sprite* sprite : sprites)
            sprite->setVisible(true);
        const int w = target->getWidth(), h = target->getHeight(), s = int(Scale() * half);
        const int cx = int(centre.x * Scale()), cy = int(centre.y * Scale());
        int n = 0;
        for (int y = std::max(0, cy - s); y < std::min(h, cy + s); ++y)
            for (int x = std::max(0, cx - s); x < std::min(w, cx + s); ++x) {
                const engine::Color4B a = shown[size_t(y) * w + x], b = hidden[size_t(y) * w + x];
                n += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24;
            }
        return n;
    }

    template <class T> std::vector<engine::Sprite*> SpritesOf() {
        std::vector<engine::Sprite*> out;
        for (T* object : ActiveOf<T>())
            out.push_back(object->GetBaseSprite());
        return out;
    }
    std::vector<engine::Sprite*> PartSprites() {
        std::vector<engine::Sprite*> out;
        for (ZombieExplode* group : ActiveOf<ZombieExplode>())
            for (int i = 0; i < group->partCount; ++i)
                out.push_back(group->parts[i]->GetBaseSprite());
        return out;
    }

    std::unique_ptr<engine::OffscreenTarget> target;
};

// A headshot that takes the head off, a body shot that does, one blown apart and a bombie's burst, with
// their blood.
TEST_F(ZombieDeathPictureTest, HeadsFlyBodiesComeApartAndBloodSprays) {
    Zombie* headshot = nullptr;
    Zombie* bodyshot = nullptr;
    for (int i = 0; i < 300; ++i) {
        Reset();
        headshot = Standing(420, ZOMBIE_TYPE_NORMAL);
        Shoot(headshot, 80 * Wu(), 1000);
        bodyshot = Standing(600, ZOMBIE_TYPE_TOUGH);
        bodyshot->SetLayer(1);
        Shoot(bodyshot, 0, 1000);
        if (headshot->state == Zombie::ZOMBIE_STATE_DEATH2 &&
            (bodyshot->state == Zombie::ZOMBIE_STATE_DEATH6 ||
             bodyshot->state == Zombie::ZOMBIE_STATE_DEATH7))
            break;
    }
    ASSERT_EQ(headshot->state, Zombie::ZOMBIE_STATE_DEATH2);
    ASSERT_EQ(Count<ZombieHead>(), 2);
    const std::vector<ZombieHead*> heads = ActiveOf<ZombieHead>();
    // Where each was hit, while the spray still flies.
    std::vector<engine::Sprite*> blood = SpritesOf<BloodStreak>();
    for (auto* s : SpritesOf<BloodStreak2>())
        blood.push_back(s);
    for (auto* s : SpritesOf<BloodDrop>())
        blood.push_back(s);
    EXPECT_GT(Changed(blood, headshot->GetPosition() + Vec2(0, 80 * Wu()), 60 * Wu()), 50)
        << "blood at the head";
    EXPECT_GT(Changed(blood, bodyshot->GetPosition(), 60 * Wu()), 50) << "blood at the body";

    Zombie* bombie = Bombie();
    ASSERT_NE(StepUntil([&] { return bombie->state == Zombie::ZOMBIE_STATE_WALKING; }), -1);
    bombie->SetPositionX(220 * Wu());
    Shoot(bombie, 0, 1000);
    ASSERT_EQ(bombie->state, Zombie::ZOMBIE_STATE_EXPLODED3);
    Zombie* blown = Standing(800, ZOMBIE_TYPE_FAST);
    blown->SetLayer(6);
    blown->Explode(blown->GetPositionY());
    Step(6);
    Draw("zombie-deaths.png");

    for (ZombieHead* head : heads)
        EXPECT_GT(Changed(SpritesOf<ZombieHead>(), head->GetPosition(), 45 * Wu()), 200) << "a head shows";
    const std::vector<engine::Sprite*> parts = PartSprites();
    EXPECT_GT(Changed(parts, Vec2(220 * Wu(), bombie->GetPositionY()), 200 * Wu()), 200)
        << "the bombie's parts";
    EXPECT_GT(Changed(parts, blown->GetPosition(), 200 * Wu()), 200) << "the blown-apart zombie's parts";
}

} // namespace
} // namespace gametest
