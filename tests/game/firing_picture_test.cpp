#include "PlayFixture.h"
#include "SoftwareRender.h"

#include "Game/effects/ShotgunFX.h"
#include "Game/objects/Bullet.h"
#include "engine/scene/Sprite.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace gametest {
namespace {

using engine::Vec2;

// Set GF_SCREENSHOT_DIR to keep the pictures.
void Keep(SDL_Surface* picture, const std::string& name) {
    if (const char* dir = std::getenv("GF_SCREENSHOT_DIR")) {
        EXPECT_TRUE(SavePng(picture, std::string(dir) + "/" + name));
    }
}

bool IsBlack(SDL_Color c) {
    return c.r < 8 && c.g < 8 && c.b < 8;
}

class FiringPictureTest : public PlayFixture {
protected:
    void ShowShot(bool shown) {
        for (auto it = layer->m_bulletPool.activeList.GetHead(); it; it = it->next) {
            it->value->GetBaseSprite()->setVisible(shown);
            it->value->trailSprite->setVisible(shown);
        }
        for (auto it = layer->m_shotgunFXPool.activeList.GetHead(); it; it = it->next)
            it->value->GetBaseSprite()->setVisible(shown);
    }
};

// The drawn barrel ends where the pellets leave, and the flash starts there, at every aim.
TEST_F(FiringPictureTest, FlashAndPelletsStartAtTheEndOfTheDrawnBarrel) {
    const engine::Size frame = director.getFrameSize();
    for (float aim : {-20.0f, 0.0f, 25.0f, 50.0f}) {
        layer->FreeAllObjects();
        player->Setup(layer, -1);
        player->SetDirectionAngle(aim);
        Step();
        player->Fire();
        Bullet* pellet = layer->m_bulletPool.activeList.GetHead()->value;
        const Vec2 muzzle = pellet->origin * Scale();
        const float r = (player->bodyAngle + player->handsAngle) / 57.29578f;
        const Vec2 along(std::cos(r), std::sin(r));
        auto at = [&](float pixels) {
            const Vec2 p = muzzle + along * pixels;
            return Vec2(std::round(p.x), std::round(p.y));
        };

        director.drawScene();
        Surface shot = Render(director.getDrawList(), int(frame.width), int(frame.height));
        ASSERT_TRUE(shot);
        Keep(shot.get(), "player-aim-" + std::to_string(int(aim)) + ".png");
        const SDL_Color flash = PixelAt(shot.get(), int(at(12).x), int(at(12).y));
        EXPECT_GT(flash.r, 200) << aim;
        EXPECT_GT(flash.g, 120) << aim;

        ShowShot(false);
        director.drawScene();
        Surface gun = Render(director.getDrawList(), int(frame.width), int(frame.height));
        Keep(gun.get(), "player-aim-" + std::to_string(int(aim)) + "-gun.png");
        EXPECT_FALSE(IsBlack(PixelAt(gun.get(), int(at(-4).x), int(at(-4).y)))) << "the barrel, " << aim;
        EXPECT_TRUE(IsBlack(PixelAt(gun.get(), int(at(5).x), int(at(5).y)))) << "past its end, " << aim;
        ShowShot(true); // pooled sprites are reused as they are left
    }
}

} // namespace
} // namespace gametest
