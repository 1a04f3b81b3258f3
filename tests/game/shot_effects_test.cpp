#include "PlayFixture.h"

#include "Game/effects/ShotgunFX.h"
#include "Game/effects/ShotgunShell.h"
#include "engine/scene/Sprite.h"

#include <algorithm>

namespace gametest {
namespace {

class ShotEffectsTest : public PlayFixture {};

// Held a twentieth of a second, then gone within a sixth of a second of fading.
TEST_F(ShotEffectsTest, TheFlashHoldsThenFadesAway) {
    ShotgunFX* flash = layer->CreateShotgunFX(300, 200, 10);
    EXPECT_EQ(flash->GetBaseSprite()->getZOrder(), 79);
    Step(2); // 0.033 s: still held
    EXPECT_EQ(flash->GetBaseSprite()->getOpacity(), 255);
    Step(2);
    EXPECT_LT(flash->GetBaseSprite()->getOpacity(), 255);
    EXPECT_EQ(Active(layer->View().pools.Get<ShotgunFX>()), 1);
    EXPECT_NE(StepUntil([&] { return Active(layer->View().pools.Get<ShotgunFX>()) == 0; }, 30), -1);
}

TEST_F(ShotEffectsTest, ALongFrameEndsTheHoldAtOnceAndStartsTheFade) {
    ShotgunFX* flash = layer->CreateShotgunFX(300, 200, 10);
    director.step(0.2f); // clamped to 0.05 s: the hold ends in this update and the fade begins
    EXPECT_EQ(flash->GetBaseSprite()->getOpacity(), uint8_t((1.0f - 6 * 0.05f) * 255));
}

// Up and back from beside the player, bouncing on the fixed line at 45 and gone by its third landing.
TEST_F(ShotEffectsTest, AShellPopsBackBouncesAndVanishes) {
    for (int i = 0; i < 10; ++i) {
        ShotgunShell* shell = layer->CreateShotgunShell();
        EXPECT_EQ(shell->GetBaseSprite()->getZOrder(), 84);
        EXPECT_GT(shell->velocity.y, 0);
        EXPECT_LT(shell->velocity.x, 0);
        float lowest = shell->GetPositionY();
        const int frames = StepUntil(
            [&] {
                if (Active(layer->View().pools.Get<ShotgunShell>()) == 0) return true;
                lowest = std::min(lowest, shell->GetPositionY());
                return false;
            },
            600);
        ASSERT_NE(frames, -1);
        EXPECT_GE(lowest, 45.0f) << "never below its ground line";
        EXPECT_GE(shell->bounceCount, 2);
        EXPECT_LE(shell->bounceCount, 3);
    }
}

TEST_F(ShotEffectsTest, AShellBelowItsLineLandsInItsFirstFrame) {
    ShotgunShell* shell = layer->CreateShotgunShell();
    shell->SetPosition({400, 10});
    Step();
    EXPECT_EQ(shell->bounceCount, 1);
    EXPECT_EQ(shell->GetPositionY(), 45.0f);
}

} // namespace
} // namespace gametest
