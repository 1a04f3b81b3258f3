/*
 * Checks the state a zombie is given on entry: walking, falling, as a bombie, rising or thrown.
 * ZombieMaker puts a zombie on the fixture's layer, and the tests then read its fields, sprites
 * and actions directly, stepping the game where an effect needs time. Clear() comes between cases
 * because it retires the zombies to a pool that hands the same objects out again, so settings left
 * over from an earlier kind would show up here. Expected lengths are written in wu and multiplied
 * by Wu() before they are compared.
 */
#include "PlayFixture.h"
#include "ZombieMaker.h"

#include "Common/MyAnimate.h"
#include "engine/actions/Action.h"

#include <cmath>
#include <filesystem>
#include <set>
#include <string>

namespace gametest {
namespace {

using engine::Vec2;

class ZombieSetupTest : public PlayFixture {
protected:
    // A RepeatForever has no finite length of its own, so the length of one cycle is read from the
    // action it repeats.
    static float Duration(engine::Action* action) {
        if (auto* repeat = dynamic_cast<engine::RepeatForever*>(action))
            return repeat->getInnerAction()->getDuration();
        // This cast is unchecked: whatever is not a RepeatForever must really be an
        // ActionInterval.
        return static_cast<engine::ActionInterval*>(action)->getDuration();
    }

    ZombieMaker zombies{layer};
};

// Several tests use these values as array indexes or add 1 to them to build a frame name, so they
// rely on the kinds numbering 0, 1, 2 in this order.
constexpr EZombieType kKinds[] = {ZOMBIE_TYPE_NORMAL, ZOMBIE_TYPE_FAST, ZOMBIE_TYPE_TOUGH};

// Levels outside 0..10 behave as the nearest end, for every kind's walk and hit animations.
TEST_F(ZombieSetupTest, SpeedLevelSetsTheWalkSpeedAndEveryKindsCycles) {
    // Speed is in wu/s, cycles are in seconds. Each level adds 10 wu/s and takes 0.09 s off the
    // walk cycle and 0.02 s off the hit cycle: level 4 gives 40 + 40 = 80, 1.8 - 0.36 = 1.44 and
    // 0.4 - 0.08 = 0.32.
    struct Case {
        int level, stored;
        float speed, walkCycle, hitCycle;
    };
    Zombie* zombie = zombies.Walking();
    // All levels go to the same zombie, up and down, so a change that scaled the current durations
    // instead of setting them afresh would drift and fail by the last case, which must match the
    // first.
    for (const Case& c : {Case{12, 10, 140, 0.9f, 0.2f}, Case{-3, 0, 40, 1.8f, 0.4f},
                          Case{4, 4, 80, 1.44f, 0.32f}, Case{10, 10, 140, 0.9f, 0.2f}}) {
        zombie->SetSpeedLevel(c.level);
        EXPECT_EQ(zombie->speedLevel, c.stored) << c.level;
        EXPECT_FLOAT_EQ(zombie->speedX, c.speed * Wu()) << c.level;
        // The loop covers the actions of all three kinds, not just the zombie's own, because a
        // pooled zombie can come back as another kind.
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(Duration(zombie->walkLowerActions[k]), c.walkCycle, 1e-5) << c.level << " kind " << k;
            EXPECT_NEAR(Duration(zombie->walkUpperActions[k]), c.walkCycle, 1e-5) << c.level << " kind " << k;
            EXPECT_NEAR(Duration(zombie->hit1Actions[k]), c.hitCycle, 1e-5) << c.level << " kind " << k;
            EXPECT_NEAR(Duration(zombie->hit2Actions[k]), c.hitCycle, 1e-5) << c.level << " kind " << k;
        }
    }
}

// What the level means on screen: 140 wu/s and a 0.9 s step cycle at level 12, 40 wu/s and 1.8 s at -3.
TEST_F(ZombieSetupTest, AClampedLevelWalksAtItsEndsPaceAndCycle) {
    for (auto [level, speed, cycle] : {std::tuple{12, 140.0f, 0.9f}, std::tuple{-3, 40.0f, 1.8f}}) {
        Clear();
        Zombie* zombie = zombies.Walking(ZOMBIE_TYPE_FAST);
        zombie->SetSpeedLevel(level);
        Step();
        const float x0 = zombie->GetPositionX();
        // Sixty steps are one second, so the distance covered equals the speed. The zombie walks
        // left, hence the start minus the end.
        Step(60);
        EXPECT_NEAR(x0 - zombie->GetPositionX(), speed * Wu(), 0.01f) << level;
        // From one first walk frame to the next.
        ASSERT_NE(StepUntil([&] { return UpperFrame(zombie) == 12; }, 200), -1);
        // Having seen frame 12 first, this wait ends on the step where frame 0 comes up, not
        // somewhere in the middle of it, so the count below starts at the beginning of a cycle.
        ASSERT_NE(StepUntil([&] { return UpperFrame(zombie) == 0; }, 200), -1);
        const int frames = StepUntil([&] { return UpperFrame(zombie) == 12; }, 200) +
                           StepUntil([&] { return UpperFrame(zombie) == 0; }, 200);
        // A cycle of 0.9 s is 54 steps and one of 1.8 s is 108, well under the limit of 200. The
        // tolerance lets the whole-numbered count be one step off.
        EXPECT_NEAR(frames / 60.0f, cycle, 1.01f / 60) << level;
    }
}

// Bombies are tougher; thrown zombies always burst at the first hit. A pooled zombie forgets what it was.
TEST_F(ZombieSetupTest, HitPointsByKindAndEntry) {
    // A bombie has 50 points more than a walker of its kind, for example 125 + 50 = 175 for the
    // fast one.
    struct Case {
        EZombieType type;
        float walking, bombie;
    };
    for (const Case& c : {Case{ZOMBIE_TYPE_NORMAL, 100, 150}, Case{ZOMBIE_TYPE_FAST, 125, 175},
                          Case{ZOMBIE_TYPE_TOUGH, 175, 225}}) {
        Clear();
        Zombie* bombie = zombies.Bombie(c.type);
        EXPECT_EQ(bombie->hitPoints, c.bombie);
        EXPECT_EQ(bombie->maxHitPoints, c.bombie);
        Clear();
        Zombie* walker = zombies.Walking(c.type);
        EXPECT_EQ(walker, bombie) << "the pool hands back the zombie it got last";
        // This and the next check mean something only because walker is the very object that was a
        // bombie a moment ago.
        EXPECT_FALSE(walker->isBombie);
        EXPECT_EQ(walker->hitPoints, c.walking);
        EXPECT_EQ(zombies.Falling(300, c.type)->hitPoints, c.walking);
        EXPECT_EQ(zombies.Rising(600, true, c.type)->maxHitPoints, c.walking);
        // Both values of the flag are tried repeatedly, as the throw state can differ from one
        // throw to the next.
        for (int i = 0; i < 8; ++i) {
            Zombie* thrown = zombies.Throwing(c.type, i % 2 == 0);
            EXPECT_EQ(thrown->hitPoints, 5);
            EXPECT_EQ(thrown->maxHitPoints, 5);
        }
    }
}

TEST_F(ZombieSetupTest, BoostLevelByKindAppliesOnceTheZombieIsPastItsX) {
    // The stored boost depends on the kind: normal keeps what is given, fast adds 1, tough takes 1
    // off. It is then added to the level of 1 set below, so fast ends at 1 + 3 = 4, while tough's
    // 1 becomes 0 and leaves its level unchanged.
    struct Case {
        EZombieType type;
        int given, stored, levelAfter;
    };
    for (const Case& c : {Case{ZOMBIE_TYPE_NORMAL, 2, 2, 3}, Case{ZOMBIE_TYPE_FAST, 2, 3, 4},
                          Case{ZOMBIE_TYPE_TOUGH, 1, 0, 1}}) {
        Clear();
        Zombie* zombie = zombies.Walking(c.type);
        zombie->SetSpeedLevel(1);
        const float boostX = W() - 60 * Wu();
        zombie->SetBoostSpeedLevel(c.given, boostX);
        EXPECT_EQ(zombie->boostSpeedLevel, c.stored) << c.type;
        EXPECT_EQ(zombie->boostPositionX, boostX);
        // The zombie starts beyond the right edge, so the loop does run. The level is checked
        // before each step, and the step that takes the zombie past boostX must already have
        // applied the boost when the loop ends.
        while (zombie->GetPositionX() >= boostX) {
            ASSERT_EQ(zombie->speedLevel, 1) << "not before it passes x";
            Step();
        }
        EXPECT_EQ(zombie->speedLevel, c.levelAfter) << c.type;
        EXPECT_FLOAT_EQ(zombie->speedX, (40 + 10 * float(c.levelAfter)) * Wu());
        EXPECT_EQ(zombie->boostSpeedLevel, 0);
        // Another second of walking left of boostX must not add the boost again; the stored boost
        // is back at 0 by now.
        Step(60);
        EXPECT_EQ(zombie->speedLevel, c.levelAfter) << "once only";
    }
}

TEST_F(ZombieSetupTest, ThrowingSpeedGrowsWithTheWaveUpToItsLimit) {
    Zombie* zombie = zombies.Throwing();
    // The speed has a random part of up to 100 wu/s, so one draw would prove little. The base is
    // 600 plus 10 per wave: wave 7 gives 670 to 770.
    for (int i = 0; i < 50; ++i) {
        zombie->SetupThrowingSpeed(0);
        EXPECT_GE(zombie->throwSpeed, 600 * Wu() - 0.01f);
        EXPECT_LT(zombie->throwSpeed, 700 * Wu() + 0.01f);
        zombie->SetupThrowingSpeed(7);
        EXPECT_GE(zombie->throwSpeed, 670 * Wu() - 0.01f);
        EXPECT_LT(zombie->throwSpeed, 770 * Wu() + 0.01f);
        // Wave 40 has a base of 600 + 400 = 1000, which is already the limit, so the random part
        // adds nothing and the result is exact.
        zombie->SetupThrowingSpeed(40);
        EXPECT_FLOAT_EQ(zombie->throwSpeed, 1000 * Wu());
    }
}

TEST_F(ZombieSetupTest, LayerIsClampedAndPutsAGroundZombieOnItsLine) {
    Zombie* zombie = zombies.Walking(ZOMBIE_TYPE_NORMAL, -3);
    EXPECT_EQ(zombie->layer, 0);
    // Ground lines start at 115 wu for layer 0 and rise 5 wu per layer, so layer 7 is at 150 and
    // layer 10 at 165.
    EXPECT_FLOAT_EQ(zombie->GetPositionY(), 115 * Wu());
    EXPECT_EQ(zombie->GetBaseSprite()->getZOrder(), 75);
    // The legs are drawn one step behind the upper body.
    EXPECT_EQ(zombie->legsSprite->getZOrder(), 74);
    zombie->SetLayer(12);
    EXPECT_EQ(zombie->layer, 10);
    EXPECT_FLOAT_EQ(zombie->GetPositionY(), 165 * Wu());

    // In the air the zombie keeps its height; the new line waits for the landing.
    Zombie* falling = zombies.Falling(500);
    const float y = falling->GetPositionY();
    falling->SetLayer(7);
    EXPECT_EQ(falling->GetPositionY(), y);
    EXPECT_FLOAT_EQ(falling->GetOnGroundPositionY(), 150 * Wu());
}

TEST_F(ZombieSetupTest, AWalkingZombieComesInJustBeyondTheRightEdgeFacingThePlayer) {
    for (EZombieType type : kKinds) {
        Clear();
        Zombie* zombie = zombies.Walking(type, 3);
        EXPECT_EQ(zombie->state, Zombie::ZOMBIE_STATE_WALKING);
        EXPECT_TRUE(zombie->walksOnGround);
        EXPECT_GT(zombie->GetHalfSizeX(), 50 * Wu()) << "it shows its walk frame at once";
        // The position is the centre of the picture, so its left side just touches the screen
        // edge. The walk frame has to be set before the zombie is placed, because the half size
        // comes from it.
        EXPECT_FLOAT_EQ(zombie->GetPositionX(), W() + zombie->GetHalfSizeX());
        EXPECT_FLOAT_EQ(zombie->GetPositionY(), Ground(3));
        EXPECT_EQ(zombie->GetBaseSprite()->getAnchorPoint(), Vec2(0.5f, 0.5f));
        // The pictures are stored facing right, so facing the player on the left means flipped.
        EXPECT_TRUE(zombie->GetBaseSprite()->isFlipX());
        EXPECT_TRUE(zombie->legsSprite->isFlipX());
        EXPECT_TRUE(zombie->legsSprite->isVisible());
        EXPECT_EQ(zombie->legsSprite->getPosition(), zombie->GetPosition());
        EXPECT_EQ(zombie->collisionShapeType, COLLISION_SHAPE_RECT);
        EXPECT_FLOAT_EQ(zombie->GetCollisionHeight(), 210 * Wu());
        // The upper body and the legs are separate sprites with their own actions, so they are
        // compared on every step rather than once.
        for (int i = 0; i < 40; ++i) {
            Step();
            EXPECT_EQ(UpperFrame(zombie), LegsFrame(zombie)) << "upper body and legs step together";
        }
    }
}

// The start is 500..1000 wu beyond the right edge at the player's chest height; the farther, the lower.
TEST_F(ZombieSetupTest, AThrownZombieArcsFromFarBeyondTheRightEdge) {
    std::set<int> variants;
    for (int i = 0; i < 120; ++i) {
        // The flag and the kind both follow i % 3, so the flagged throws are those of the normal
        // kind.
        const bool arcFlag = i % 3 == 0;
        Zombie* zombie = zombies.Throwing(kKinds[i % 3], arcFlag);
        // Turns the random start back into its fraction of the 500 wu range, so that the arc
        // height can be predicted from it: a start 750 wu beyond the edge gives r = 0.5 and an arc
        // of 250 + 50 = 300 wu.
        const float r = (zombie->throwStart.x - W() - 500 * Wu()) / (500 * Wu());
        EXPECT_GE(r, -1e-4);
        EXPECT_LT(r, 1 + 1e-4);
        EXPECT_FLOAT_EQ(zombie->throwStart.y, player->GetPositionY() + player->GetHalfSizeY() * 0.5f);
        EXPECT_EQ(zombie->GetPosition(), zombie->throwStart);
        EXPECT_FLOAT_EQ(zombie->throwDistance, zombie->throwStart.x - player->GetPositionX());
        EXPECT_EQ(zombie->throwTravelled, 0);
        EXPECT_GE(zombie->throwSpeed, 600 * Wu() - 0.01f);
        EXPECT_LE(zombie->throwSpeed, 700 * Wu());
        // With the flag set, the arc height comes from the zombie's own size, between half its
        // half height and the whole of it, and not from the starting distance.
        if (arcFlag) {
            EXPECT_GE(zombie->throwArcHeight, zombie->GetHalfSizeY() * 0.5f - 0.01f);
            EXPECT_LE(zombie->throwArcHeight, zombie->GetHalfSizeY() + 0.01f);
        } else {
            EXPECT_NEAR(zombie->throwArcHeight, (250 + 100 * (1 - r)) * Wu(), 0.05f);
        }
        EXPECT_FALSE(zombie->walksOnGround);
        EXPECT_TRUE(zombie->IsThrowing());
        variants.insert(zombie->state);
        // Only this state spins in flight; the others must have their rotation speed at 0, even on
        // a reused zombie.
        if (zombie->state == Zombie::ZOMBIE_STATE_THROW1) {
            EXPECT_GE(zombie->rotationSpeed, -50);
            EXPECT_LE(zombie->rotationSpeed, -10);
        } else {
            EXPECT_EQ(zombie->rotationSpeed, 0);
        }
        // Retiring the zombies after every 20 throws keeps the number on the layer small.
        if (i % 20 == 19) Clear();
    }
    EXPECT_EQ(variants.size(), 4u);
}

// The sprite turns about a pivot: the drawn picture's centre, relative to the zombie's position, at the
// swing's start angle and at its end (angle 0, where the zombie drops from its position).
Vec2 DrawnCentre(Zombie* zombie) {
    // Going through the node's transform takes anchor, position and rotation into account
    // together, so a wrong anchor shows up even when the sprite's position is right.
    engine::Sprite* sprite = zombie->GetBaseSprite();
    const engine::Size size = sprite->getContentSize();
    return sprite->nodeToParentTransform().apply({size.width / 2, size.height / 2});
}

TEST_F(ZombieSetupTest, FallingZombiesAndBombiesHangFromAPivotAboveTheScreen) {
    // The two swings mirror each other: the falling zombie turns from -135 degrees about a pivot
    // to its right, the bombie from 135 about one to its left.
    struct Case {
        bool bombie;
        float rotation, pivotX;
    };
    for (const Case& c : {Case{false, -135, 68}, Case{true, 135, -68}}) {
        for (EZombieType type : kKinds) {
            Clear();
            Zombie* zombie = c.bombie ? zombies.Bombie(type) : zombies.Falling(500 * Wu(), type);
            engine::Sprite* body = zombie->GetBaseSprite();
            EXPECT_TRUE(zombie->IsFrameDisplayed("zombie" + std::to_string(type + 1) + "_falling_01.psd"));
            // Unturned, the picture's top would lie 25 wu above the top of the screen.
            EXPECT_FLOAT_EQ(zombie->GetPositionY(), H() - (zombie->GetHalfSizeY() - 25 * Wu()));
            EXPECT_FLOAT_EQ(zombie->GetPositionX(), c.bombie ? zombie->GetSizeX() * 0.75f : 500 * Wu());
            EXPECT_EQ(zombie->GetRotation(), c.rotation);
            EXPECT_FLOAT_EQ(zombie->speedY, 100 * Wu());
            EXPECT_EQ(zombie->walkingBack, c.bombie);
            EXPECT_EQ(zombie->isBombie, c.bombie);
            // The zombie's position is cut to whole pixels before the pivot's offset is added;
            // comparing with the uncut position could miss by almost a pixel on each axis.
            const Vec2 pivot = Vec2(std::trunc(zombie->GetPositionX()), std::trunc(zombie->GetPositionY())) +
                               Vec2(c.pivotX, 103) * Wu();
            EXPECT_LT(body->getPosition().distance(pivot), 1e-3);
            // Unturned, the picture would be centred on the zombie.
            body->setRotation(0);
            // Taking the offset off the pivot leaves the zombie's position in whole pixels, which
            // is where the picture's centre must land at angle 0.
            EXPECT_LT(DrawnCentre(zombie).distance(pivot - Vec2(c.pivotX, 103) * Wu()), 0.01f);
            body->setRotation(c.rotation);
            const engine::Color3B tint = c.bombie ? engine::Color3B{255, 178, 178} : engine::kWhite;
            EXPECT_EQ(body->getColor(), tint);
            EXPECT_EQ(zombie->legsSprite->getColor(), tint);
            EXPECT_EQ(zombie->headEyeSprites[type]->getColor(), tint);
            EXPECT_FALSE(zombie->legsSprite->isVisible());
        }
    }
    // The last zombie made above was a bombie, so the walker taken from the pool is one that
    // carried the tint.
    Clear();
    Zombie* reused = zombies.Walking();
    EXPECT_EQ(reused->GetBaseSprite()->getColor(), engine::kWhite) << "a bombie's tint does not outlive it";
    EXPECT_EQ(reused->legsSprite->getColor(), engine::kWhite);
}

TEST_F(ZombieSetupTest, ARisingZombieStartsInTheGroundWithNothingShowing) {
    // Indexed by kind: normal 4, fast 5, tough 3.
    const int bonus[] = {4, 5, 3};
    for (EZombieType type : kKinds) {
        Clear();
        Zombie* zombie = zombies.Rising(600 * Wu(), type == ZOMBIE_TYPE_FAST, type, 5);
        EXPECT_EQ(zombie->state, Zombie::ZOMBIE_STATE_PREPARE_RISING);
        EXPECT_EQ(zombie->risesFacingPlayer, type == ZOMBIE_TYPE_FAST);
        EXPECT_TRUE(zombie->IsFrameDisplayed("zombie" + std::to_string(type + 1) + "_head.psd"));
        EXPECT_FLOAT_EQ(zombie->GetPositionY(), Ground(5) - 76.8f * Wu());
        EXPECT_FLOAT_EQ(zombie->speedY, 400 * Wu());
        EXPECT_EQ(zombie->GetCollisionHeight(), 0);
        EXPECT_FLOAT_EQ(zombie->GetCollisionWidth(), 100 * Wu() * 0.25f);
        // A texture rectangle without height draws nothing, while the content size stays full, so
        // sizes worked out from the frame do not shrink with the visible part.
        EXPECT_EQ(zombie->GetBaseSprite()->getTextureRect().size.height, 0);
        EXPECT_EQ(zombie->GetBaseSprite()->getContentSize(), engine::Size(100, 100))
            << "the frame's size stays";
        // Both pairs of eyes are already on the layer but hidden, placed in front by the offset of
        // 4.
        for (engine::Sprite* eye : {zombie->headEyeSprites[type], zombie->walkEyeSprites[type]}) {
            EXPECT_EQ(eye->getParent(), layer);
            EXPECT_EQ(eye->getZOrder(), PlayLayer::GetZOrderForLayer(5) + 4);
            EXPECT_FALSE(eye->isVisible());
        }
        EXPECT_EQ(zombie->eyeFrame, 0);
        EXPECT_GE(zombie->turnTimer, 1);
        EXPECT_LT(zombie->turnTimer, 1.5f);
        EXPECT_EQ(zombie->speedBonus, bonus[type]);
        EXPECT_FALSE(zombie->legsSprite->isVisible());
    }
    // Retired, it takes its eyes and legs off the layer.
    Zombie* zombie = layer->View().pools.Get<Zombie>().activeList.GetHead()->value;
    // The pointer was taken from the active list before this call, since Clear() empties that
    // list. It is the zombie of the loop's last round, which is why the checks below look at the
    // tough kind's eyes.
    Clear();
    EXPECT_EQ(zombie->headEyeSprites[ZOMBIE_TYPE_TOUGH]->getParent(), nullptr);
    EXPECT_EQ(zombie->walkEyeSprites[ZOMBIE_TYPE_TOUGH]->getParent(), nullptr);
    EXPECT_EQ(zombie->legsSprite->getParent(), nullptr);
    EXPECT_EQ(zombie->GetBaseSprite()->getParent(), nullptr);
}

TEST_F(ZombieSetupTest, FacingBackwardUnflipsTheBodyButNotAThrownOnesUpperBody) {
    Zombie* zombie = zombies.Walking();
    zombie->SetFacingBackward(true);
    EXPECT_FALSE(zombie->GetBaseSprite()->isFlipX());
    EXPECT_FALSE(zombie->legsSprite->isFlipX());
    zombie->SetFacingBackward(false);
    EXPECT_TRUE(zombie->GetBaseSprite()->isFlipX());
    EXPECT_TRUE(zombie->legsSprite->isFlipX());

    Zombie* thrown = zombies.Throwing();
    // Turning back and forth would leave a walker's upper body flipped again, as shown above; a
    // thrown zombie's stays unflipped and only its legs follow.
    thrown->SetFacingBackward(true);
    thrown->SetFacingBackward(false);
    EXPECT_FALSE(thrown->GetBaseSprite()->isFlipX());
    EXPECT_TRUE(thrown->legsSprite->isFlipX());
}

TEST_F(ZombieSetupTest, DistanceScalesRunFromOneDownToZero) {
    Zombie* zombie = zombies.Walking();
    const float px = player->GetPositionX();
    // The scale falls in a straight line from the player's x to the right edge of the screen, so
    // the midpoint gives 0.5.
    for (auto [x, scale] : {std::pair{px, 1.0f}, std::pair{(px + W()) / 2, 0.5f}, std::pair{W(), 0.0f}}) {
        zombie->SetPositionX(x);
        EXPECT_NEAR(zombie->CalcDistanceScale(), scale, 1e-5) << x;
    }
    zombie->SetPositionX(700);
    // The reach is 200 wu and the side does not matter: 100 wu to the left gives 1 - 100 / 200 =
    // 0.5, and 200 wu to the right gives 0.
    for (auto [dx, scale] : {std::pair{0.0f, 1.0f}, std::pair{-100.0f, 0.5f}, std::pair{200.0f, 0.0f}})
        EXPECT_NEAR(zombie->CalcExplodeDistanceScale({700 + dx * Wu(), 50}), scale, 1e-5) << dx;
}

// Each sound of a family comes up, and no other; every one of them is a sound file of the game.
TEST_F(ZombieSetupTest, SoundsPickEvenlyAmongTheirFamily) {
    Zombie* zombie = zombies.Walking();
    struct Family {
        void (Zombie::*play)();
        std::vector<std::string> names;
    };
    const Family families[] = {
        {&Zombie::PlayVoiceSound,
         {"zombie01", "zombie02", "zombie03", "zombie04", "zombie05", "zombie06", "zombie07", "zombie08",
          "zombie09", "zombie10"}},
        {&Zombie::PlayDieSound,
         {"zombie_die01", "zombie_die02", "zombie_die03", "zombie_die04", "zombie_die05"}},
        {&Zombie::PlayExplodeSmallSound, {"explode_s1", "explode_s2"}},
        {&Zombie::PlayExplodeBigSound, {"explode_b1", "explode_b2"}},
    };
    for (const Family& family : families) {
        // Counts start afresh for each family, so the total below covers this family's calls
        // alone.
        audio().clearRecord();
        // An average of 40 plays per name leaves wide room for chance within the limits of 10 and
        // 80: a family of five gets 200 calls.
        const int calls = 40 * int(family.names.size());
        for (int i = 0; i < calls; ++i)
            (zombie->*family.play)();
        int total = 0;
        for (const std::string& name : family.names) {
            EXPECT_GT(PlayCount(name), 10) << name;
            EXPECT_LT(PlayCount(name), 80) << name;
            total += PlayCount(name);
        }
        // A call that played a name outside the list would leave the total short of the number of
        // calls.
        EXPECT_EQ(total, calls) << family.names.front();
        for (const auto& [path, n] : audio().getPlayed())
            EXPECT_TRUE(std::filesystem::exists(path)) << path;
    }
}

} // namespace
} // namespace gametest
