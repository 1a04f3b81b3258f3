/*
 * Steps a real play layer frame by frame and follows a grenade from the throw through its bounce
 * and rest to the explosion. Grenades and explosions are made by the layer and counted through the
 * active lists of its pools, so a test sees when one appears and when it retires. Distances and
 * speeds are multiplied by Wu(), and taps also by Scale(), before they are compared. Throws vary
 * within a range, so the flight tests repeat them and check limits instead of single values.
 */
#include "PlayFixture.h"

#include "Game/objects/Explosion.h"
#include "Game/objects/Grenade.h"
#include "engine/scene/Sprite.h"

#include <cmath>

namespace gametest {
namespace {

using engine::Vec2;

constexpr float kDegrees = 57.29578f;

class GrenadeTest : public PlayFixture {
protected:
    Grenade* Throw(int depthLayer = 4) { return layer->CreateGrenade(depthLayer); }
    int Explosions() { return Active(layer->View().pools.Get<Explosion>()); }
};

TEST_F(GrenadeTest, IsThrownForwardAndUpFromBesideThePlayer) {
    for (int i = 0; i < 20; ++i) {
        // The remainder walks through depth layers 0 to 10. Layer 4, for example, gives a ground
        // line of 45 + 5 * 4 = 65 wu and a z order of 73 - 7 * 4 = 45.
        Grenade* grenade = Throw(i % 11);
        const float angle = std::atan2(grenade->velocity.y, grenade->velocity.x) * kDegrees;
        EXPECT_GE(angle, 45 - 1e-3);
        EXPECT_LE(angle, 53.14);
        const float speed = grenade->velocity.length() / Wu();
        EXPECT_GE(speed, 900 - 0.01f);
        EXPECT_LT(speed, 1000 + 0.01f);
        EXPECT_GE(std::abs(grenade->rotationSpeed), 150);
        EXPECT_EQ(grenade->GetPosition(), player->GetPosition() + Vec2(40, 5) * Wu());
        EXPECT_FLOAT_EQ(grenade->groundY, (45 + 5 * (i % 11)) * Wu());
        EXPECT_EQ(grenade->GetBaseSprite()->getZOrder(), 73 - 7 * (i % 11));
    }
}

// One bounce forward and up along (0.5, 1) turned by up to 15 degrees, at 3/4 of a throw speed, from
// exactly the ground line; the second contact rests it.
TEST_F(GrenadeTest, BouncesOnceThenRestsOnItsGroundLine) {
    for (int i = 0; i < 12; ++i) {
        layer->FreeAllObjects();
        // The throw starts from the player's position, so he is set up again once the layer's
        // objects are freed. The audio record is cleared too, which makes the bounce counts below
        // belong to this grenade alone.
        player->Setup(layer, -1);
        audio().clearRecord();
        Grenade* grenade = Throw(i % 11);
        ASSERT_NE(StepUntil([&] { return grenade->bounceCount == 1; }, 90), -1);
        EXPECT_EQ(grenade->GetPositionY(), grenade->groundY);
        const float angle = std::atan2(grenade->velocity.y, grenade->velocity.x) * kDegrees;
        // The middle direction is about 63.4 degrees, so roughly 48.4 to 78.4 passes.
        EXPECT_NEAR(angle, std::atan2(1.0f, 0.5f) * kDegrees, 15.001f);
        const float speed = grenade->velocity.length() / Wu();
        EXPECT_GE(speed, 675 - 0.01f);
        EXPECT_LT(speed, 750 + 0.01f);
        EXPECT_EQ(PlayCount("grenade_bounce"), 1);

        ASSERT_NE(StepUntil([&] { return grenade->bounceCount == 2; }, 60), -1);
        EXPECT_FALSE(grenade->isMoving);
        EXPECT_EQ(grenade->rotationSpeed, 0);
        const Vec2 rest = grenade->GetPosition();
        EXPECT_EQ(rest.y, grenade->groundY);
        const float spin = grenade->GetRotation();
        Step(5);
        EXPECT_EQ(grenade->GetPosition(), rest);
        EXPECT_EQ(grenade->GetRotation(), spin);
        // This wait outlasts the fuse, so the count of two bounces also covers the rest of the
        // grenade's life.
        StepSeconds(1.5f);
        EXPECT_EQ(PlayCount("grenade_bounce"), 2);
    }
}

TEST_F(GrenadeTest, AnUnshotGrenadeExplodesOnceWhenItsFuseHasBurnt) {
    Grenade* grenade = Throw();
    const int frames = StepUntil([&] { return Explosions() == 1; }, 200);
    // At 60 steps a second the fuse takes 90 frames, and the tolerance of one and a half frames
    // accepts 89 to 91.
    EXPECT_NEAR(frames / 60.0f, 1.5f, 1.5f / 60);
    EXPECT_EQ(Active(layer->View().pools.Get<Grenade>()), 0);
    EXPECT_EQ(PlayCount("grenade_explode"), 1);
    Explosion* explosion = layer->View().pools.Get<Explosion>().activeList.GetHead()->value;
    EXPECT_EQ(explosion->GetPosition(), grenade->GetPosition());
    StepSeconds(3);
    EXPECT_EQ(PlayCount("grenade_explode"), 1);
}

TEST_F(GrenadeTest, AShotGrenadeExplodesAtOnceAndNeverAgain) {
    Grenade* grenade = Throw();
    Step(5);
    grenade->Detonate();
    // The explosion exists before another frame is stepped, while the grenade leaves its active
    // list only in the next one.
    EXPECT_EQ(Explosions(), 1);
    EXPECT_EQ(PlayCount("grenade_explode"), 1);
    Step();
    EXPECT_EQ(Active(layer->View().pools.Get<Grenade>()), 0);
    // Two seconds run past the 1.5 s fuse, so a fuse still burning after the detonation would show
    // as a second sound.
    StepSeconds(2);
    EXPECT_EQ(PlayCount("grenade_explode"), 1);
}

// A tap within 60 wu of a grenade before its first bounce detonates it; after the bounce it is left alone.
TEST_F(GrenadeTest, ATapDetonatesAGrenadeOnlyInItsFirstFlight) {
    const float s = Scale(), radius = 60 * Wu() * s;
    Grenade* grenade = Throw();
    Step(3);
    const Vec2 at = grenade->GetPosition() * s;
    // The miss has to come first, because a hit uses up the grenade.
    EXPECT_FALSE(layer->DetonateGrenade(at + Vec2(radius + 2, 0)));
    EXPECT_EQ(Explosions(), 0);
    EXPECT_TRUE(layer->DetonateGrenade(at + Vec2(radius - 2, 0)));
    EXPECT_EQ(Explosions(), 1);
    EXPECT_TRUE(grenade->removeRequested);

    grenade = Throw();
    ASSERT_NE(StepUntil([&] { return grenade->bounceCount == 1; }, 90), -1);
    EXPECT_FALSE(layer->DetonateGrenade(grenade->GetPosition() * s));
    EXPECT_FALSE(grenade->removeRequested);
}

// 20 frames of 0.03 s, whatever the frame rate; gone in the frame after.
TEST_F(GrenadeTest, AnExplosionLivesForItsAnimation) {
    for (float fps : {60.0f, 30.0f, 24.0f}) {
        Explosion* explosion = layer->CreateExplosion(400, 200, 0, 3);
        EXPECT_EQ(explosion->GetBaseSprite()->getZOrder(), 79);
        EXPECT_EQ(explosion->GetBaseSprite()->getScale(), 3.0f);
        EXPECT_EQ(explosion->GetBaseSprite()->getAnchorPoint(), Vec2(0.5f, 0.15f));
        float lived = 0;
        // The two-second cap ends the loop if the explosion never retires.
        while (Explosions() > 0 && lived < 2) {
            director.step(1 / fps);
            lived += 1 / fps;
        }
        EXPECT_GE(lived, 0.6f - 1e-4) << fps;
        // Up to two frames of delay are allowed, which at 24 fps means about 0.68 s.
        EXPECT_LE(lived, 0.6f + 2 / fps + 1e-4) << fps;
        EXPECT_TRUE(explosion->IsFrameDisplayed("grenade_explosion20.png")) << "it ends on its last frame";
    }
}

// A grenade that goes off by its fuse makes its fireball during the frame's updates, after the actions
// have stepped, so the fireball is drawn once before its animation runs: on its first picture, also when
// the pool hands back one that ended on its last.
TEST_F(GrenadeTest, AFireballIsDrawnFromItsFirstPictureOnEveryUse) {
    Explosion* previous = nullptr;
    for (int use = 0; use < 2; ++use) {
        Throw();
        ASSERT_NE(StepUntil([&] { return Explosions() == 1; }, 200), -1);
        Explosion* explosion = layer->View().pools.Get<Explosion>().activeList.GetHead()->value;
        if (previous) {
            EXPECT_EQ(explosion, previous) << "taken again from the pool";
        }
        EXPECT_TRUE(explosion->IsFrameDisplayed("grenade_explosion01.png")) << "use " << use;
        // The explosion must retire before the next throw, or the pool could not hand the same one
        // back.
        ASSERT_NE(StepUntil([&] { return Explosions() == 0; }, 100), -1);
        EXPECT_TRUE(explosion->IsFrameDisplayed("grenade_explosion20.png"));
        previous = explosion;
    }
}

} // namespace
} // namespace gametest
