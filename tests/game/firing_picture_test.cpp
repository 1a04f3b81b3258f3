#include "PlayFixture.h"
#include "ScenePicture.h"

#include "Game/effects/ShotgunFX.h"
#include "Game/objects/Bullet.h"
#include "Game/objects/MySprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

namespace gametest {
namespace {

using engine::Vec2;

// Set GF_SCREENSHOT_DIR to keep the pictures.
bool IsBlack(engine::Color4B c) {
    return c.r < 8 && c.g < 8 && c.b < 8;
}

class FiringPictureTest : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        picture.Open();
    }

    // (x, y) in frame pixels, y up.
    engine::Color4B PixelAt(Vec2 p) { return picture.At(int(std::round(p.x)), int(std::round(p.y))); }

    ScenePicture picture;

    // Hides every node but these and the nodes that hold them; true if `node` stays shown.
    static bool ShowOnly(engine::Node* node, const std::vector<engine::Node*>& kept) {
        if (std::find(kept.begin(), kept.end(), node) != kept.end()) return true;
        bool shown = false;
        for (engine::Node* child : node->getChildren())
            shown = ShowOnly(child, kept) || shown;
        node->setVisible(shown);
        return shown;
    }

    void ShowShot(bool shown) {
        for (auto it = layer->View().pools.Get<Bullet>().activeList.GetHead(); it; it = it->next) {
            it->value->GetBaseSprite()->setVisible(shown);
            it->value->trailSprite->setVisible(shown);
        }
        for (auto it = layer->View().pools.Get<ShotgunFX>().activeList.GetHead(); it; it = it->next)
            it->value->GetBaseSprite()->setVisible(shown);
    }
};

// The drawn barrel ends where the pellets leave, and the flash starts there, at every aim.
TEST_F(FiringPictureTest, FlashAndPelletsStartAtTheEndOfTheDrawnBarrel) {
    for (float aim : {-20.0f, 0.0f, 25.0f, 50.0f}) {
        layer->FreeAllObjects();
        player->Setup(layer, -1);
        player->SetDirectionAngle(aim);
        Step();
        player->Fire();
        Bullet* pellet = layer->View().pools.Get<Bullet>().activeList.GetHead()->value;
        const Vec2 muzzle = pellet->origin * Scale();
        const float r = (player->bodyAngle + player->handsAngle) / 57.29578f;
        const Vec2 along(std::cos(r), std::sin(r));
        auto at = [&](float pixels) { return muzzle + along * pixels; };

        picture.Draw("player-aim-" + std::to_string(int(aim)) + ".png");
        const engine::Color4B flash = PixelAt(at(12));
        EXPECT_GT(flash.r, 200) << aim;
        EXPECT_GT(flash.g, 120) << aim;

        ShowShot(false);
        picture.Draw("player-aim-" + std::to_string(int(aim)) + "-gun.png");
        EXPECT_FALSE(IsBlack(PixelAt(at(-4)))) << "the barrel, " << aim;
        EXPECT_TRUE(IsBlack(PixelAt(at(5)))) << "past its end, " << aim;
        ShowShot(true); // pooled sprites are reused as they are left
    }
}

// A tap reloads on the standing figure as drawn, legs and body through the whole idle loop, and nowhere
// beside it: the ground right of the boots and the air behind and above him are for shots.
TEST_F(FiringPictureTest, ReloadTapsCoverTheDrawnFigureAndNothingBesideIt) {
    ShowOnly(director.getRunningScene(), {player->GetBaseSprite(), player->bodySprite});
    int left = INT_MAX, right = INT_MIN, bottom = INT_MAX, top = INT_MIN, missed = 0;
    for (int k = 0; k < Player::kIdleFrames; ++k) {
        ASSERT_NE(StepUntil([&] { return player->legsFrame == k; }), -1) << k;
        picture.Draw("player-figure-" + std::to_string(k + 1) + ".png");
        for (int up = 0; up < picture.getHeight(); ++up)
            for (int x = 0; x < picture.getWidth() / 2; ++x) {
                if (IsBlack(picture.At(x, up))) continue;
                left = std::min(left, x), right = std::max(right, x);
                bottom = std::min(bottom, up), top = std::max(top, up);
                if (!layer->IsPlayerTouch(Vec2(x + 0.5f, up + 0.5f))) ++missed;
            }
    }
    ASSERT_LT(left, right) << "the player is drawn";
    EXPECT_EQ(missed, 0) << "drawn pixels where a tap fires";
    const float gap = 4; // screen pixels: the faintest edge pixels draw as black
    int beside = 0;
    for (int y = bottom; y <= top; ++y)
        for (float x : {left - gap, right + 1 + gap})
            beside += layer->IsPlayerTouch(Vec2(x, y + 0.5f));
    for (int x = left; x <= right; ++x)
        for (float y : {bottom - gap, top + 1 + gap})
            beside += layer->IsPlayerTouch(Vec2(x + 0.5f, y));
    EXPECT_EQ(beside, 0) << "reloads beside the figure, drawn in x " << left << ".." << right << ", y "
                         << bottom << ".." << top;
}

} // namespace
} // namespace gametest
