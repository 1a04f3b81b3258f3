#include "PlayFixture.h"

#include "Game/effects/Blood.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>

namespace gametest {
namespace {

class BloodTest : public PlayFixture {
protected:
    template <class T> bool IsActive(T* o) {
        for (auto it = layer->View().pools.Get<T>().activeList.GetHead(); it; it = it->next)
            if (it->value == o) return true;
        return false;
    }
    float W() { return manager()->GetDesignScreenWidth(); }
    float H() { return manager()->GetDesignScreenHeight(); }
};

// However a drop arrives (from below its line, falling onto it, thrown up first), it lies exactly on the
// line, behind every depth layer, and stays put while it waits.
TEST_F(BloodTest, DropsLandExactlyOnTheirLineAndLieThereAsStains) {
    struct Case {
        const char* what;
        float y, angle, ground;
        int maxFrames;
    };
    const Case cases[] = {
        {"below its line", 100, -90, 150, 1},
        {"falling onto it", 400, -90, 150, 60},
        {"thrown up first", 300, 60, 150, 120},
        {"straight up (angle 0)", 200, 0, 150, 120},
    };
    for (const Case& c : cases) {
        BloodDrop* drop = layer->CreateBloodDrop(600, c.y, c.angle, c.ground);
        EXPECT_EQ(drop->GetBaseSprite()->getZOrder(), 78) << c.what;
        float lowest = drop->GetPositionY();
        const int frames = StepUntil([&] {
            lowest = std::min(lowest, drop->GetPositionY());
            return drop->isOnGround;
        });
        ASSERT_NE(frames, -1) << c.what;
        EXPECT_LE(frames, c.maxFrames) << c.what;
        EXPECT_EQ(drop->GetPositionY(), c.ground) << c.what;
        if (c.y >= c.ground) {
            EXPECT_GE(lowest, c.ground) << c.what << ": never below its line";
        }
        EXPECT_EQ(drop->GetBaseSprite()->getZOrder(), 2) << c.what;
        const engine::Vec2 at = drop->GetPosition();
        StepSeconds(1.0f);
        EXPECT_EQ(drop->GetPosition(), at) << c.what;
        EXPECT_EQ(drop->GetBaseSprite()->getOpacity(), 255) << c.what << ": waits at least 1.5 s";
    }
}

// 1.5 to 3 s on the ground, then 0.75 of its opacity a second (a little faster, the opacity being whole
// steps): gone within 1.34 s of starting to fade.
TEST_F(BloodTest, AStainWaitsThenFadesAway) {
    for (int k = 0; k < 5; ++k) {
        BloodDrop* drop = layer->CreateBloodDrop(500, 50, -90, 80);
        const float wait = drop->lifeTimer;
        EXPECT_GE(wait, 1.5f);
        EXPECT_LT(wait, 3.0f);
        int fadeFrames = 0, last = 255;
        const int frames = StepUntil(
            [&] {
                if (!IsActive(drop)) return true;
                EXPECT_TRUE(drop->isOnGround);
                const int now = drop->GetBaseSprite()->getOpacity();
                if (now < 255) {
                    ++fadeFrames;
                    EXPECT_LT(now, last);
                }
                last = now;
                return false;
            },
            400);
        ASSERT_NE(frames, -1);
        EXPECT_GE(frames / 60.0f, wait + 1.0f);
        EXPECT_LE(frames / 60.0f, wait + 1.34f + 2.0f / 60);
        EXPECT_GE(fadeFrames, 60);
        EXPECT_LE(fadeFrames, 81);
    }
}

// A drop and a long streak take their direction at set-up, at their full base speed; only the straight streak
// flies at the random speed.
TEST_F(BloodTest, AtAngleZeroADropRisesAndALongStreakShootsRight) {
    BloodDrop* drop = layer->CreateBloodDrop(400, 300, 0, 0);
    EXPECT_FLOAT_EQ(drop->velocity.x, 0);
    EXPECT_FLOAT_EQ(drop->velocity.y, 700 * Wu());
    BloodStreak2* streak2 = layer->CreateBloodStreak2(400, 300, 0, 0);
    EXPECT_FLOAT_EQ(streak2->velocity.x, 1000 * Wu());
    EXPECT_FLOAT_EQ(streak2->velocity.y, 0);
    BloodStreak* streak = layer->CreateBloodStreak(400, 300, 0, 1);
    EXPECT_GE(streak->speed, 0.5f * 1250 * Wu());
    EXPECT_LT(streak->speed, 1250 * Wu());

    Step();
    EXPECT_FLOAT_EQ(drop->GetPositionX(), 400);
    EXPECT_GT(drop->GetPositionY(), 300);
    EXPECT_GT(streak2->GetPositionX(), 400);
    EXPECT_NEAR(streak->GetPositionX(), 400 + streak->speed / 60, 1e-3);
    EXPECT_FLOAT_EQ(streak->GetPositionY(), 300);
}

// In the air a long streak makes two steps a frame, and its sprite points along its flight.
TEST_F(BloodTest, ALongStreakMovesTwiceAFrameAndPointsAlongItsFlight) {
    BloodStreak2* streak = layer->CreateBloodStreak2(200, 600, 0, 0);
    const float dt = 1.0f / 60, v = 1000 * Wu(), g = 300 * Wu();
    Step();
    EXPECT_NEAR(streak->GetPositionX(), 200 + 2 * v * dt, 1e-3);
    EXPECT_NEAR(streak->GetPositionY(), 600 - 3 * g * dt * dt, 1e-3); // gravity added before each step
    EXPECT_NEAR(streak->velocity.y, -2 * g * dt, 1e-3);
    const float along = std::atan2(-streak->velocity.y, streak->velocity.x) * 57.29578f;
    EXPECT_NEAR(streak->GetRotation(), along, 1e-3);
    EXPECT_NEAR(streak->GetBaseSprite()->getRotation(), along, 1e-3);
    EXPECT_GT(streak->GetRotation(), 0) << "clockwise on screen: the tip dips";
}

// Gone in the frame it reaches its line, on it or below it, and never lies as a stain.
TEST_F(BloodTest, ALongStreakVanishesOnReachingItsLine) {
    BloodStreak2* below = layer->CreateBloodStreak2(300, 100, 0, 150);
    Step();
    EXPECT_FALSE(IsActive(below));

    for (float angle : {-30.0f, -90.0f, 45.0f}) {
        BloodStreak2* streak = layer->CreateBloodStreak2(500, 300, angle, 200);
        const int frames = StepUntil([&] {
            if (!IsActive(streak)) return true;
            EXPECT_GE(streak->GetPositionY(), 200) << angle;
            EXPECT_EQ(streak->GetBaseSprite()->getZOrder(), 76) << angle;
            return false;
        });
        EXPECT_NE(frames, -1) << angle;
        EXPECT_EQ(streak->GetBaseSprite()->getParent(), nullptr) << angle;
    }
    EXPECT_EQ(Active(layer->View().pools.Get<BloodDrop>()), 0);
}

TEST_F(BloodTest, BloodLeavingTheScreenIsRemoved) {
    struct Case {
        const char* what;
        std::function<Blood*()> create;
    };
    const float w = W(), h = H();
    const Case cases[] = {
        {"drop past the left edge", [&] { return layer->CreateBloodDrop(10, 600, 175, 0); }},
        {"drop past the right edge", [&] { return layer->CreateBloodDrop(w - 10, 600, 5, 0); }},
        {"long streak past the left edge", [&] { return layer->CreateBloodStreak2(10, 600, 180, 0); }},
        {"long streak past the right edge", [&] { return layer->CreateBloodStreak2(w - 10, 600, 0, 0); }},
        {"long streak past the top edge", [&] { return layer->CreateBloodStreak2(600, h - 10, 90, 0); }},
    };
    for (const Case& c : cases) {
        Blood* blood = c.create();
        const int frames = StepUntil([&] { return blood->inTrash; }, 30);
        ASSERT_NE(frames, -1) << c.what;
        EXPECT_GT(blood->GetPositionY(), 100) << c.what << ": removed in the air, not on its line";
        const float x = blood->GetPositionX(), half = blood->GetHalfSizeX();
        EXPECT_TRUE(x + half < 0 || x - half > w || blood->GetPositionY() > h + blood->GetHalfSizeY())
            << c.what << ": only once wholly outside";
    }
}

// A quarter of a second along its angle, pointing that way on screen, and at most 312.5 wu far.
TEST_F(BloodTest, AStraightStreakFliesAQuarterSecondAlongItsAngle) {
    for (float angle : {0.0f, 90.0f, 200.0f, 315.0f}) {
        const engine::Vec2 from(600, 400);
        BloodStreak* streak = layer->CreateBloodStreak(from.x, from.y, angle, 1);
        EXPECT_EQ(streak->GetBaseSprite()->getZOrder(), 77) << angle;
        const float r = angle / 57.29578f;
        EXPECT_NEAR(streak->GetRotation(), std::atan2(-std::sin(r), std::cos(r)) * 57.29578f, 1e-3) << angle;
        engine::Vec2 last = from;
        const int frames = StepUntil([&] {
            if (!IsActive(streak)) return true;
            last = streak->GetPosition();
            return false;
        });
        EXPECT_GE(frames, 15) << angle;
        EXPECT_LE(frames, 16) << angle;
        const engine::Vec2 travel = last - from;
        EXPECT_LE(travel.length(), 0.25f * 1250 * Wu() + 1e-2f) << angle;
        EXPECT_NEAR(travel.length(), streak->speed * (frames - 1) / 60.0f, 1e-2f) << angle;
        EXPECT_NEAR(travel.x * std::sin(r) - travel.y * std::cos(r), 0, 1e-2f)
            << angle << ": a straight line";
        EXPECT_GT(travel.x * std::cos(r) + travel.y * std::sin(r), 0) << angle;
    }
}

// Sizes: a streak's picture is stretched to its own size, times one random factor for both axes.
TEST_F(BloodTest, EachKindIsStretchedToItsOwnSize) {
    struct Case {
        const char* what;
        std::function<Blood*()> create;
        float width, height, lo, hi;
    };
    const Case cases[] = {
        {"drop", [&] { return layer->CreateBloodDrop(300, 300, 20, 0); }, 16, 16, 0.4f, 1.1f},
        {"streak", [&] { return layer->CreateBloodStreak(300, 300, 20, 2); }, 40, 12, 1.0f, 2.0f},
        {"long streak", [&] { return layer->CreateBloodStreak2(300, 300, 20, 0); }, 50, 12, 0.5f, 1.0f},
    };
    for (const Case& c : cases) {
        for (int k = 0; k < 20; ++k) {
            Blood* blood = c.create();
            const float fx = blood->GetSizeX() / (c.width * Wu()), fy = blood->GetSizeY() / (c.height * Wu());
            EXPECT_NEAR(fx, fy, 1e-4) << c.what;
            EXPECT_GE(fx, c.lo - 1e-4) << c.what;
            EXPECT_LT(fx, c.hi + 1e-4) << c.what;
        }
    }
}

// A stain faded behind the layers comes back as a flying drop in front of them, opaque; a long streak that
// was on its way out from its line comes back at its own z-order.
TEST_F(BloodTest, ReusedBloodStartsAfresh) {
    BloodDrop* stain = layer->CreateBloodDrop(500, 50, -90, 80);
    ASSERT_NE(StepUntil([&] { return !IsActive(stain); }, 400), -1);
    BloodDrop* drop = layer->CreateBloodDrop(500, 300, 45, 80);
    ASSERT_EQ(drop, stain);
    EXPECT_EQ(drop->GetBaseSprite()->getZOrder(), 78);
    EXPECT_EQ(drop->GetBaseSprite()->getOpacity(), 255);
    EXPECT_FALSE(drop->isOnGround);
    EXPECT_GE(drop->lifeTimer, 1.5f);

    BloodStreak2* landed = layer->CreateBloodStreak2(300, 100, 0, 150);
    Step();
    ASSERT_FALSE(IsActive(landed));
    BloodStreak2* streak = layer->CreateBloodStreak2(300, 300, 0, 150);
    ASSERT_EQ(streak, landed);
    EXPECT_EQ(streak->GetBaseSprite()->getZOrder(), 76);
    EXPECT_FALSE(streak->isOnGround);
    EXPECT_FLOAT_EQ(streak->velocity.x, 1000 * Wu());
}

} // namespace
} // namespace gametest
