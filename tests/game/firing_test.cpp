/*
 * Checks the geometry of a shot and the touch areas that steer it, by working out each expected
 * point separately and comparing it with the game's. A shot runs in a fixed order: set the aim,
 * step once so that the body takes it up, fire, then read the pellets and the flash from the
 * layer's pools. Positions are in design units, while the touch functions take screen pixels, so
 * points are multiplied by Scale() before they are passed as touches. Angles are in degrees,
 * counter-clockwise from straight right.
 */
#include "PlayFixture.h"

#include "Common/Geometry.h"
#include "Game/effects/ShotgunFX.h"
#include "Game/objects/Bullet.h"
#include "Game/objects/MySprite.h"

#include <cmath>
#include <vector>

namespace gametest {
namespace {

using engine::Vec2;

// Degrees in a radian, 180 / pi: multiply to turn radians into degrees, divide for the way back.
constexpr float kDegrees = 57.29578f;

class FiringTest : public PlayFixture {
protected:
    std::vector<Bullet*> Pellets() {
        std::vector<Bullet*> out;
        for (auto it = layer->View().pools.Get<Bullet>().activeList.GetHead(); it; it = it->next)
            out.push_back(it->value);
        return out;
    }

    // The barrel's end worked out on its own: the hands turn about their pivot, then everything about the
    // body's pivot, counter-clockwise.
    Vec2 ExpectedMuzzle() {
        // Plain rotation about the origin, so callers subtract the pivot first and add it back
        // after: (1, 0) turned by 90 degrees becomes (0, 1).
        auto turn = [](Vec2 v, float degrees) {
            const float r = degrees / kDegrees;
            return Vec2(v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r));
        };
        const float wu = Wu();
        // Offsets from the player's centre at rest. With both angles 0 the turns cancel out and
        // the muzzle lies 82 * wu right of and 16 * wu below the player's position plus
        // bodyOffset.
        const Vec2 hands = Vec2(-32, 16) * wu, body = Vec2(-24, -30) * wu, muzzle = Vec2(82, -16) * wu;
        // The hands' turn has to come first: handsAngle is relative to the body, whose own turn
        // then carries the hands' pivot along with the muzzle.
        const Vec2 inBody = hands + turn(muzzle - hands, player->handsAngle);
        return body + turn(inBody - body, player->bodyAngle) + player->bodyOffset + player->GetPosition();
    }
};

// Every shot: five pellets from the one muzzle point, each within 5 degrees of the gun, and one flash.
TEST_F(FiringTest, EveryShotMakesFivePelletsFromTheMuzzleAndOneFlash) {
    for (float aim : {-20.0f, 0.0f, 12.5f, 35.0f, 50.0f}) {
        // Clears the previous aim's pellets and flash, so that the counts of five and one below
        // belong to this shot alone.
        layer->FreeAllObjects();
        player->Setup(layer, -1);
        player->SetDirectionAngle(aim);
        Step(); // the body takes up the aim
        player->Fire();
        const std::vector<Bullet*> pellets = Pellets();
        ASSERT_EQ(pellets.size(), 5u) << aim;
        EXPECT_EQ(layer->View().shot.pelletsLeft, 5);
        EXPECT_EQ(layer->View().shot.kills, 0);
        const Vec2 muzzle = ExpectedMuzzle();
        for (Bullet* pellet : pellets) {
            EXPECT_NEAR(pellet->origin.x, muzzle.x, 1e-3) << aim;
            EXPECT_NEAR(pellet->origin.y, muzzle.y, 1e-3) << aim;
            EXPECT_EQ(pellet->GetPosition(), pellet->origin);
            // The flight angle is recovered from the velocity; the extra 0.001 only absorbs
            // rounding in the conversion.
            const float angle = std::atan2(pellet->speedY, pellet->speedX) * kDegrees;
            EXPECT_LE(std::abs(angle - player->GetShotgunAngle()), 5.001f) << aim;
            // Dividing by Wu() makes the speed independent of the screen's scale. The bounds are
            // 2500 plus or minus 5 percent, with 0.1 for rounding.
            const float speed = std::hypot(pellet->speedX, pellet->speedY) / Wu();
            EXPECT_GE(speed, 2375 - 0.1f);
            EXPECT_LT(speed, 2625 + 0.1f);
            // Sprite rotation counts clockwise, flight angles counter-clockwise, hence the minus
            // here and for the flash.
            EXPECT_FLOAT_EQ(pellet->trailSprite->getRotation(), -angle) << "the streak lies along the flight";
        }
        ASSERT_EQ(Active(layer->View().pools.Get<ShotgunFX>()), 1) << aim;
        ShotgunFX* flash = layer->View().pools.Get<ShotgunFX>().activeList.GetHead()->value;
        EXPECT_EQ(flash->GetPosition(), pellets[0]->origin);
        EXPECT_FLOAT_EQ(flash->GetRotation(), -(player->bodyAngle + player->handsAngle));
    }
}

// Where the pellets start is where the drawn barrel ends: the gun hand's transform takes the muzzle
// (in its frame, centred) to the same point.
TEST_F(FiringTest, TheMuzzleIsTheEndOfTheDrawnBarrel) {
    for (float aim : {-20.0f, 0.0f, 30.0f, 50.0f}) {
        player->SetDirectionAngle(aim);
        Step();
        player->Fire();
        const Vec2 origin =
            layer->View().pools.Get<Bullet>().activeList.GetTail()->value->origin; // this shot's
        MySprite* hand = player->leftHandSprite;
        const engine::Size size = hand->getContentSize();
        // The muzzle offset is measured from the picture's centre, but a node's transform starts
        // at its lower left corner, so half the size is added.
        const Vec2 inFrame = Vec2(82, -16) + Vec2(size.width / 2, size.height / 2);
        const Vec2 drawn = hand->nodeToParentTransform().apply(inFrame);
        EXPECT_NEAR(drawn.x, origin.x, 1e-3) << aim;
        EXPECT_NEAR(drawn.y, origin.y, 1e-3) << aim;
        // The player is not set up anew for each aim here, so he has to be idle and loaded again
        // before the next Fire().
        StepUntil([&] { return player->state == Player::PLAYER_STATE_IDLE; });
        player->shells = 3;
    }
}

// The body turns about its hips: the pivot stays where it is, whatever the aim.
TEST_F(FiringTest, BodyTurnsAboutItsPivot) {
    const engine::Size size = player->bodySprite->getContentSize();
    const Vec2 pivotInFrame = Vec2(-24, -30) + Vec2(size.width / 2, size.height / 2);
    player->SetDirectionAngle(0);
    Step();
    const Vec2 level = player->bodySprite->nodeToParentTransform().apply(pivotInFrame);
    // The middle of the picture's right edge, a point far enough from the pivot to show which way
    // the body turns.
    const Vec2 tipLevel = player->bodySprite->nodeToParentTransform().apply({size.width, size.height / 2});
    player->SetDirectionAngle(40);
    Step();
    const Vec2 raised = player->bodySprite->nodeToParentTransform().apply(pivotInFrame);
    const Vec2 tipRaised = player->bodySprite->nodeToParentTransform().apply({size.width, size.height / 2});
    // Taking bodyOffset away leaves only the effect of the turn, since the offset may differ
    // between the two frames.
    EXPECT_NEAR((raised - player->bodyOffset).x, (level - player->bodyOffset).x, 1e-3);
    EXPECT_GT(tipRaised.y - raised.y, tipLevel.y - level.y) << "a positive aim turns the body upwards";
}

TEST_F(FiringTest, PelletsLeavingRightOrTopReportOnce) {
    for (float aim : {0.0f, 50.0f}) {
        layer->FreeAllObjects();
        player->Setup(layer, -1);
        player->SetDirectionAngle(aim);
        Step();
        player->Fire();
        // StepUntil gives -1 if the pellets are not all gone within 120 steps, two seconds at 60
        // steps a second.
        ASSERT_NE(StepUntil([&] { return Active(layer->View().pools.Get<Bullet>()) == 0; }, 120), -1) << aim;
        EXPECT_EQ(layer->View().shot.pelletsLeft, 0) << aim;
        // Still five after the second aim: the second shot reused the first one's pellets, and
        // each came back to the pool.
        EXPECT_EQ(CountObjects(layer->View().pools.Get<Bullet>().freeList), 5);
        EXPECT_EQ(layer->View().player->GetBaseSprite()->getParent(), layer);
    }
}

// A pellet flies on until its streak has left too: the streak's length is the margin.
TEST_F(FiringTest, APelletLeavesOnlyOnceItsStreakHasLeft) {
    Bullet* pellet = layer->CreateBullet(0, 0);
    pellet->SetDirection(0);
    const float margin = pellet->trailSprite->getContentSize().width * pellet->trailSprite->getScaleX();
    const float step = pellet->speedX / 60;
    // Placed so that one step ends 0.5 short of the limit, the screen's width plus the streak's
    // length, and the second step crosses it.
    pellet->SetPosition({manager()->GetDesignScreenWidth() + margin - step - 0.5f, 300});
    // This pellet was not made by Fire(), so the shot's count is set to one by hand for its
    // leaving to bring down to 0.
    Arrange().Shot(layer->View().shot.kills, 1);
    Step();
    EXPECT_EQ(Active(layer->View().pools.Get<Bullet>()), 1);
    EXPECT_FLOAT_EQ(pellet->trailSprite->getPositionX(), pellet->GetPositionX());
    Step();
    EXPECT_EQ(Active(layer->View().pools.Get<Bullet>()), 0);
    EXPECT_EQ(layer->View().shot.pelletsLeft, 0);
    EXPECT_EQ(pellet->trailSprite->getParent(), nullptr);
}

TEST_F(FiringTest, AimFollowsTheTouchButNeverBehind) {
    const float s = Scale(), wu = Wu();
    const Vec2 o = Vec2(player->GetPositionX(), player->GetPositionY() - 25 * wu) * s;
    // A touch behind the player counts as if it were level with the aim's origin in x: (-300, 50)
    // gives 90, straight up, not about 170. On the origin's own height, or on the origin itself,
    // the aim is 0.
    const struct {
        Vec2 touch;
        float angle;
    } cases[] = {
        {o + Vec2(100, 0), 0},  {o + Vec2(100, 100), 45}, {o + Vec2(100, -100), -45},
        {o + Vec2(-300, 0), 0}, {o + Vec2(-300, 50), 90}, {o, 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(layer->CalcDirectionAngle(c.touch), c.angle, 1e-3) << c.touch.x << "," << c.touch.y;
}

// The player's touch area, not his far wider legs picture; it stays with the legs.
TEST_F(FiringTest, PlayerTouchIsHisTouchArea) {
    const float s = Scale();
    engine::Node* area = player->GetTouchArea();
    const Vec2 centre = area->getPosition() * s;
    const float halfWidth = area->getContentSize().width * area->getScaleX() * s / 2;
    EXPECT_TRUE(layer->IsPlayerTouch(centre));
    EXPECT_TRUE(layer->IsPlayerTouch(centre + Vec2(halfWidth - 1, 0)));
    EXPECT_FALSE(layer->IsPlayerTouch(centre + Vec2(halfWidth + 1, 0)));
    engine::Sprite* legs = player->GetBaseSprite();
    EXPECT_LT(halfWidth, legs->getContentSize().width * legs->getScaleX() * s / 2);
    player->SetPosition(player->GetPosition() + Vec2(300, 0));
    const Vec2 moved = centre + Vec2(300 * s, 0);
    EXPECT_TRUE(layer->IsPlayerTouch(moved));
    EXPECT_FALSE(layer->IsPlayerTouch(centre));
    // With one life left the hit kills him. This comes last because no touch can land on him
    // afterwards.
    player->lives = 1;
    player->TakeDamage();
    EXPECT_FALSE(layer->IsPlayerTouch(moved)) << "nothing to tap once he is gone";
}

// 2.5 icon widths from the icon's left edge, 1.25 icon heights tall, edges included.
TEST_F(FiringTest, GrenadeButtonReachesOverItsCountLabel) {
    engine::Sprite* own = layer->View().hud.grenadeIcon;
    engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName("hud_grenades.psd");
    ASSERT_NE(icon, nullptr);
    // The icon is never added to a parent, so this reference keeps it alive until the release at
    // the end.
    icon->retain();
    icon->setPosition(80, 600);
    icon->setScale(1.2f);
    Arrange().GrenadeIcon(icon);
    const float s = Scale();
    // a and b are 1.25 times the icon's drawn size in pixels. The area starts a / 2 left of the
    // icon's position and is 2 * a wide: for an icon 100 pixels wide, from 62.5 left to 187.5
    // right. In height it is centred, b tall.
    const float a = icon->getContentSize().width * 1.2f * s * 1.25f;
    const float b = icon->getContentSize().height * 1.2f * s * 1.25f;
    const float left = 80 * s - a / 2, bottom = 600 * s - b / 2;
    const struct {
        Vec2 point;
        bool hit;
    } cases[] = {
        {{left, bottom}, true},
        {{left + 2 * a, bottom + b}, true},
        {{left + 1.8f * a, 600 * s}, true},
        {{left - 0.5f, 600 * s}, false},
        {{left + 2 * a + 0.5f, 600 * s}, false},
        {{80 * s, bottom - 0.5f}, false},
        {{80 * s, bottom + b + 0.5f}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(layer->IsGrenadeTouch(c.point), c.hit) << c.point.x << "," << c.point.y;
    // The layer's own icon goes back before the release, so that the HUD does not keep a pointer
    // to a freed sprite.
    Arrange().GrenadeIcon(own);
    icon->release();
}

} // namespace
} // namespace gametest
