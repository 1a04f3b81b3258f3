/*
 * Steps a running play layer at 60 frames a second and watches single zombies through their whole
 * life: walking, hit, thrown, falling, jumping in, rising and dead. A maker puts each zombie into
 * its starting state; the tests then step until a state, flag or timer changes and compare the
 * frames counted with the expected seconds. Positions and speeds are given in world units and
 * scaled by Wu(), so the numbers do not depend on the screen. Where an outcome is drawn at random,
 * a test repeats the scene after Clear() and checks ranges or the set of outcomes seen.
 */
#include "PlayFixture.h"
#include "ZombieMaker.h"

#include "engine/resources/SpriteFrame.h"
#include "engine/resources/SpriteFrameCache.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <utility>

namespace gametest {
namespace {

using engine::Vec2;
using State = Zombie::EZombieState;

// In the order of the type numbers, so that i % 3 walks through the kinds.
constexpr EZombieType kKinds[] = {ZOMBIE_TYPE_NORMAL, ZOMBIE_TYPE_FAST, ZOMBIE_TYPE_TOUGH};

// Gives the tests the maker and two ways of looking at a zombie from outside: the groans played
// and the picture on display.
class ZombieBehaviourTest : public PlayFixture {
protected:
    // Which of the ten groans plays may differ, so the plays of all ten are added up. The names
    // have two digits: 9 gives zombie09 and 10 gives zombie10.
    int VoiceCount() {
        int n = 0;
        for (int i = 1; i <= 10; ++i)
            n += PlayCount((i < 10 ? "zombie0" : "zombie") + std::to_string(i));
        return n;
    }
    // Types count from 0 but the pictures from 1, and the frame has two digits: the fast kind in
    // hit1, frame 1, is zombie2_hit1_01.psd.
    static bool Shows(Zombie* zombie, const char* anim, int frame) {
        char name[64];
        std::snprintf(name, sizeof name, "zombie%d_%s_%02d.psd", zombie->zombieType + 1, anim, frame);
        return zombie->IsFrameDisplayed(name);
    }

    ZombieMaker zombies{layer};
};

TEST_F(ZombieBehaviourTest, AWalkerWalksLeftInStepAndIsGoneOffTheLeftEdge) {
    Zombie* zombie = zombies.Walking(ZOMBIE_TYPE_TOUGH);
    zombie->SetSpeedLevel(3);
    // One step before the start is noted, so the distance below is measured on a zombie already
    // under way.
    Step();
    const float x0 = zombie->GetPositionX();
    for (int i = 0; i < 60; ++i) {
        Step();
        ASSERT_EQ(UpperFrame(zombie), LegsFrame(zombie));
        EXPECT_EQ(zombie->legsSprite->getPosition(), zombie->GetPosition());
    }
    // 60 steps are one second, so the distance is the speed itself: 70 world units a second for
    // the tough kind at level 3.
    EXPECT_NEAR(x0 - zombie->GetPositionX(), 70 * Wu(), 0.01f);

    // Close to the left edge, to save the long walk. The zombie is released once its whole width
    // is outside, and within one frame's step of that point, hence the two bounds.
    zombie->SetPositionX(10);
    ASSERT_NE(StepUntil([&] { return Gone(zombie); }), -1);
    EXPECT_LT(zombie->GetPositionX(), -zombie->GetHalfSizeX());
    EXPECT_GT(zombie->GetPositionX(), -zombie->GetHalfSizeX() - zombie->speedX / 60 - 0.01f);
    EXPECT_EQ(Active(layer->View().pools.Get<Zombie>()), 0);
}

// The first groan after 5 to 10 s, then every 5 to 10 s.
TEST_F(ZombieBehaviourTest, AWalkerGroansEveryFiveToTenSeconds) {
    Zombie* zombie = zombies.Walking();
    zombie->SetPositionX(W() / 2);
    int last = 0, groans = 0;
    for (int frame = 1; frame <= 60 * 40; ++frame) {
        // Set to 0 anew before each step, so that the walk cannot carry the zombie off the screen
        // before the 40 s are over.
        zombie->speedX = 0; // stays on screen
        Step();
        if (VoiceCount() == groans) continue;
        ++groans;
        EXPECT_GE(frame - last, 5 * 60 - 1) << groans;
        EXPECT_LE(frame - last, 10 * 60 + 1) << groans;
        last = frame;
    }
    EXPECT_GE(groans, 4);
}

// The hit plays on the move; then the walk picks up the legs' step again.
TEST_F(ZombieBehaviourTest, AHitZombieKeepsWalkingThenStepsWithItsLegsAgain) {
    // The length of the hit depends on the speed level: 400 ms at level 0 and 400 - 20 * 10 = 200
    // ms at level 10. The seven steps before the hit put the legs in the middle of their walk.
    for (int level : {0, 10}) {
        Clear();
        Zombie* zombie = zombies.Walking(ZOMBIE_TYPE_FAST);
        zombie->SetSpeedLevel(level);
        Step(7);
        zombie->SetZombieState(Zombie::ZOMBIE_STATE_HIT, false);
        // Either of two hit pictures may be chosen, so both are accepted.
        EXPECT_TRUE(Shows(zombie, "hit1", 1) || Shows(zombie, "hit2", 1));
        EXPECT_TRUE(zombie->legsSprite->isVisible());
        const float x = zombie->GetPositionX();
        const int frames = StepUntil([&] { return zombie->state == Zombie::ZOMBIE_STATE_WALKING; });
        EXPECT_NEAR(frames / 60.0f, (400 - 20 * level) / 1000.0f, 2.0f / 60) << level;
        EXPECT_LT(zombie->GetPositionX(), x - zombie->speedX * (frames - 1) / 60) << "it kept walking";
        // The upper body played the hit while the legs walked on. Half a second of equal frame
        // numbers shows that it joined the legs' current frame and did not start over at frame 0.
        for (int i = 0; i < 30; ++i) {
            Step();
            ASSERT_EQ(UpperFrame(zombie), LegsFrame(zombie)) << level;
        }
    }
}

// Walking away, a zombie turns towards the player when its time is up or at the right edge, and speeds up.
TEST_F(ZombieBehaviourTest, AZombieWalkingBackTurnsWhenItsTimeEndsOrAtTheRightEdge) {
    struct Case {
        float x, timer, turnsAfter;
    };
    // An x of 0 stands for a place one pixel short of the right edge. The first zombie has room
    // and turns when its 1 s is over; the second has 10 s left and turns at once because of the
    // edge.
    for (const Case& c : {Case{400, 1.0f, 1.0f}, Case{0, 10.0f, 0}}) {
        Clear();
        Zombie* zombie = zombies.Walking();
        zombie->SetSpeedLevel(2);
        zombie->speedBonus = 4;
        zombie->SetPositionX(c.x > 0 ? c.x : W() - zombie->GetHalfSizeX() - 1);
        zombie->SetFacingBackward(true);
        zombie->walkBackTimer = c.timer;
        EXPECT_TRUE(zombie->IsWalkingBack());
        float x = zombie->GetPositionX();
        // The condition doubles as a check in each frame that the zombie still moves right.
        // StepUntil has to step before it asks, or the first comparison would be of x with itself.
        const int frames = StepUntil([&] {
            EXPECT_GT(zombie->GetPositionX(), x);
            x = zombie->GetPositionX();
            return !zombie->walkingBack;
        });
        EXPECT_NEAR(frames / 60.0f, c.turnsAfter, 1.5f / 60);
        // The speed bonus is added to the level at the turn: 2 + 4 = 6.
        EXPECT_EQ(zombie->speedLevel, 6);
        EXPECT_TRUE(zombie->GetBaseSprite()->isFlipX());
        Step(3);
        EXPECT_LT(zombie->GetPositionX(), x);
    }
}

// A thrown zombie flies a half sine to the player, who loses a life as it bursts there; it is gone next.
TEST_F(ZombieBehaviourTest, AThrownZombieArcsOntoTheLivingPlayerAndBursts) {
    for (int i = 0; i < 6; ++i) {
        Clear();
        player->lives = 3;
        Zombie* zombie = zombies.Throwing(ZOMBIE_TYPE_NORMAL, i % 2 == 1);
        const Vec2 start = zombie->throwStart;
        // The highest point is followed frame by frame, together with the x at which it was
        // reached, to compare the arc with a half sine.
        float top = start.y, topAtX = start.x;
        while (zombie->IsThrowing()) {
            Step();
            if (zombie->GetPositionY() > top) top = zombie->GetPositionY(), topAtX = zombie->GetPositionX();
            ASSERT_GE(zombie->GetPositionY(), start.y - 0.01f);
        }
        // The zombie flies left, so the top of the arc lies half the distance to the left of the
        // start. It is sampled once a frame, which explains the allowance of two steps.
        const float midX = start.x - zombie->throwDistance / 2, step = zombie->throwSpeed / 60;
        EXPECT_NEAR(top, start.y + zombie->throwArcHeight, 0.02f * zombie->throwArcHeight);
        EXPECT_NEAR(topAtX, midX, 2 * step);
        EXPECT_EQ(zombie->state, Zombie::ZOMBIE_STATE_EXPLODED);
        EXPECT_NEAR(zombie->GetPositionX(), player->GetPositionX(), step + 0.01f);
        EXPECT_EQ(player->lives, 2);
        // The burst zombie stays in the pool for one more step. The player's lives are checked
        // again after that step, since the same zombie must not hurt twice.
        EXPECT_FALSE(Gone(zombie));
        Step();
        EXPECT_TRUE(Gone(zombie));
        EXPECT_EQ(player->lives, 2);
    }
}

// With the player already dead it flies on, 10 degrees of its arc past the player, and bursts there.
TEST_F(ZombieBehaviourTest, AThrownZombieFliesOnPastADeadPlayer) {
    player->SetPlayerState(Player::PLAYER_STATE_DEAD, true);
    const int lives = player->lives;
    Zombie* zombie = zombies.Throwing();
    StepUntil([&] { return !zombie->IsThrowing(); });
    EXPECT_EQ(zombie->state, Zombie::ZOMBIE_STATE_EXPLODED);
    // 190 / 180 is the arc's 180 degrees plus 10: a throw over 360 units would end after 380. Past
    // 180 degrees the sine is negative, which is why the zombie ends below its starting height.
    EXPECT_NEAR(zombie->throwTravelled, zombie->throwDistance * 190 / 180, zombie->throwSpeed / 60 + 0.01f);
    EXPECT_LT(zombie->GetPositionX(), player->GetPositionX());
    EXPECT_LT(zombie->GetPositionY(), zombie->throwStart.y) << "below the start line, past the arc's end";
    EXPECT_EQ(player->lives, lives);
    Step();
    EXPECT_TRUE(Gone(zombie));
}

// Variants 2 to 4 fly straight until they come into view, then spin; variant 3 and 4 then tumble.
TEST_F(ZombieBehaviourTest, ThrownVariantsStartToSpinAsTheyComeIntoView) {
    std::set<int> seen;
    // The variant is drawn, so throws are repeated until all three have been seen, 24 at the most.
    // Variant 1 is left out and also uses up a try.
    for (int i = 0; i < 24 && seen.size() < 3; ++i) {
        Clear();
        Zombie* zombie = zombies.Throwing();
        const State variant = zombie->state;
        if (variant == Zombie::ZOMBIE_STATE_THROW1) continue;
        seen.insert(variant);
        // Stands before the spin starts, so each pass looks at a frame in which the zombie must
        // still be out of view by its variant's measure. The second condition ends the loop if it
        // never spins.
        while (zombie->rotationSpeed == 0 && zombie->IsThrowing()) {
            const float x = zombie->GetPositionX();
            // What counts as in view differs: variant 2 waits until its centre is a full width
            // inside the right edge, variant 3 until its left side comes in, variant 4 until its
            // centre does.
            const float edge = variant == Zombie::ZOMBIE_STATE_THROW2   ? x + zombie->GetSizeX()
                               : variant == Zombie::ZOMBIE_STATE_THROW3 ? x - zombie->GetHalfSizeX()
                                                                        : x;
            ASSERT_GE(edge, W() - 1e-3) << variant;
            Step();
        }
        const float spin = zombie->rotationSpeed;
        switch (variant) {
        case Zombie::ZOMBIE_STATE_THROW2:
            EXPECT_GE(spin, 10);
            EXPECT_LE(spin, 50);
            EXPECT_GT(zombie->GetBaseSprite()->numberOfRunningActions(), 0u);
            break;
        case Zombie::ZOMBIE_STATE_THROW3:
            EXPECT_GE(spin, -300);
            EXPECT_LE(spin, -200);
            break;
        default:
            EXPECT_GE(spin, -150);
            EXPECT_LE(spin, -100);
            break;
        }
        if (variant != Zombie::ZOMBIE_STATE_THROW2) {
            // The landed flag also serves thrown zombies: here it marks the start of the tumble in
            // the air, which comes once the whole zombie is inside the right edge.
            ASSERT_NE(StepUntil([&] { return zombie->landed; }), -1);
            EXPECT_LT(zombie->GetPositionX() + zombie->GetHalfSizeX(), W());
            EXPECT_GT(zombie->GetBaseSprite()->numberOfRunningActions(), 0u) << "tumbles";
        }
        EXPECT_EQ(zombie->GetBaseSprite()->isFlipX(), variant != Zombie::ZOMBIE_STATE_THROW4);
    }
    EXPECT_EQ(seen.size(), 3u);
}

// Swings in 0.54 s, drops at up to 700 wu/s and lands; the hit tests look high on landing frames 0 and 1;
// the play layer hears of the landing once, on frame 2; then it walks.
TEST_F(ZombieBehaviourTest, AFallingZombieSwingsInDropsAndReportsItsLandingOnceOnFrameTwo) {
    // The run of falling kills is used as a detector. A landing sets it to 0, so any value but 0
    // shows whether and when the play layer was told.
    Arrange().FallingKillsInRow(7);
    Zombie* zombie = zombies.Falling(600 * Wu(), ZOMBIE_TYPE_FAST, 2);
    float rotation = zombie->GetRotation();
    // The turn may stand still but not go back during the swing; the small allowance is for
    // rounding.
    const int swing = StepUntil([&] {
        EXPECT_GT(zombie->GetRotation(), rotation - 1e-3);
        rotation = zombie->GetRotation();
        return zombie->IsFalling();
    });
    EXPECT_NEAR(swing / 60.0f, 0.54f, 1.5f / 60);
    EXPECT_EQ(zombie->GetRotation(), 0);
    EXPECT_EQ(zombie->spriteRelativePosition, Vec2());
    // The zombie hangs with the top of its picture 25 units above the screen's edge.
    EXPECT_FLOAT_EQ(zombie->GetPositionY(), H() - (zombie->GetHalfSizeY() - 25 * Wu()));

    const float y = zombie->GetPositionY();
    std::set<int> framesSeen;
    bool reported = false;
    while (zombie->IsFalling()) {
        const int frame = UpperFrame(zombie);
        framesSeen.insert(frame);
        // Landing frames 0 and 1 are tested for hits 180 and 85 units higher than the zombie's
        // position. In all other frames, also while it drops and UpperFrame is -1, the position
        // itself counts.
        const float expected = frame == 0 ? 180 * Wu() : frame == 1 ? 85 * Wu() : 0;
        ASSERT_FLOAT_EQ(zombie->GetFallingZombiePositionY(), zombie->GetPositionY() + expected) << frame;
        EXPECT_EQ(zombie->GetJumpingInZombiePositionY(), zombie->GetPositionY());
        EXPECT_EQ(zombie->IsLanding(), frame > 2);
        EXPECT_LE(zombie->speedY, 700 * Wu() + 1e-3);
        if (!zombie->landed) {
            EXPECT_GT(zombie->GetPositionY(), Ground(2));
        }
        // The landing is seen as the count at 0. It is then set to 7 again, so that a second
        // report in a later frame would be noticed too; the 7 still there after the loop is the
        // proof.
        if (layer->View().counters.fallingKillsInRow == 0) {
            EXPECT_FALSE(reported) << "once only";
            EXPECT_EQ(frame, 2);
            reported = true;
            Arrange().FallingKillsInRow(7);
        } else if (!reported) {
            EXPECT_LT(frame, 2) << "reported on frame 2";
        }
        Step();
    }
    EXPECT_TRUE(reported);
    EXPECT_EQ(layer->View().counters.fallingKillsInRow, 7);
    EXPECT_EQ(framesSeen, (std::set<int>{-1, 0, 1, 2, 3, 4, 5, 6}));
    EXPECT_LT(zombie->GetPositionY(), y);
    EXPECT_EQ(zombie->state, Zombie::ZOMBIE_STATE_WALKING);
    EXPECT_FLOAT_EQ(zombie->GetPositionY(), Ground(2));
    EXPECT_EQ(zombie->spriteRelativePosition, Vec2());
    EXPECT_FALSE(zombie->walkingBack);
    EXPECT_EQ(zombie->GetFallingZombiePositionY(), zombie->GetPositionY());
    const float x = zombie->GetPositionX();
    Step(10);
    EXPECT_LT(zombie->GetPositionX(), x);
}

// While it lands it stands half a hanging frame above its ground line, as its landing pictures expect.
TEST_F(ZombieBehaviourTest, ALandingZombieIsDrawnHalfAHangingFrameHigh) {
    Zombie* zombie = zombies.Falling(600 * Wu());
    // Taken while the zombie still hangs, because the height of the hanging picture is what raises
    // the landing ones.
    const float half = zombie->GetHalfSizeY();
    StepUntil([&] { return zombie->landed; });
    EXPECT_FLOAT_EQ(zombie->spriteRelativePosition.y, half);
    // The sprite's height is cut to whole pixels before the offset is added, so the same has to be
    // done here.
    EXPECT_FLOAT_EQ(zombie->GetBaseSprite()->getPositionY(), std::trunc(zombie->GetPositionY()) + half);
    EXPECT_TRUE(Shows(zombie, "falling", 2)) << "the landing shows at once";
}

// The bombie swings in from the top left, somersaults backwards flying right, lands, walks on away for
// 1 to 2 s and then turns towards the player at its own speed level.
TEST_F(ZombieBehaviourTest, ABombieJumpsInLandsWalksRightForOneToTwoSecondsThenTurns) {
    // The time it walks away is drawn, so five bombies are run through. Unlike a zombie that rises
    // facing away, this one gets no speed bonus when it turns.
    for (int i = 0; i < 5; ++i) {
        Clear();
        Zombie* zombie = zombies.Bombie(ZOMBIE_TYPE_TOUGH, 3);
        zombie->SetSpeedLevel(2);
        const int swing = StepUntil([&] { return zombie->IsJumpingIn(); });
        EXPECT_NEAR(swing / 60.0f, 0.45f, 1.5f / 60);
        EXPECT_EQ(zombie->GetRotation(), 0);

        float x = zombie->GetPositionX(), rotation = 0;
        // Covers the flight up to and including the landing frame. The sideways speed of 500 units
        // a second holds throughout, but the rotation jumps back to 0 on landing, so it is
        // compared only in the air.
        while (zombie->IsJumpingIn() && !zombie->landed) {
            Step();
            EXPECT_NEAR(zombie->GetPositionX() - x, 500 * Wu() / 60, 0.01f);
            if (!zombie->landed) {
                EXPECT_LT(zombie->GetRotation(), rotation);
            }
            EXPECT_GE(zombie->GetRotation(), -360);
            x = zombie->GetPositionX();
            // Keeps the last angle of the flight for the check after the loop, by which time the
            // zombie's own rotation is already 0.
            if (!zombie->landed) rotation = zombie->GetRotation();
        }
        EXPECT_LT(rotation, -300) << "nearly a whole turn before it lands";
        EXPECT_EQ(zombie->GetRotation(), 0);
        EXPECT_FLOAT_EQ(zombie->GetPositionY(), Ground(3));
        // The rest of the jump is the landing animation: the report is due at frame 2, not when
        // the feet touch the ground.
        while (zombie->IsJumpingIn()) {
            EXPECT_EQ(zombie->landingReported, UpperFrame(zombie) >= 2);
            Step();
        }
        EXPECT_EQ(zombie->state, Zombie::ZOMBIE_STATE_WALKING);
        EXPECT_TRUE(zombie->walkingBack);
        EXPECT_FALSE(zombie->GetBaseSprite()->isFlipX()) << "it faces away";

        x = zombie->GetPositionX();
        const int away = StepUntil([&] { return !zombie->walkingBack; });
        EXPECT_GE(away / 60.0f, 1 - 1.5f / 60);
        EXPECT_LE(away / 60.0f, 2 + 1.5f / 60);
        EXPECT_GT(zombie->GetPositionX(), x);
        EXPECT_EQ(zombie->speedLevel, 2);
        x = zombie->GetPositionX();
        Step(5);
        EXPECT_LT(zombie->GetPositionX(), x);
    }
}

// Between its peeks the eyes open for a blink; after its 2nd to 5th blink it jumps out.
TEST_F(ZombieBehaviourTest, ARisingZombieBlinksTwoToFiveTimesThenRises) {
    // 40 zombies, so that all four possible numbers of blinks turn up. One in four faces the
    // player, and the kinds change with i % 3, so each kind is seen both ways.
    std::set<int> counts;
    for (int i = 0; i < 40; ++i) {
        Clear();
        const bool facing = i % 4 == 0;
        Zombie* zombie = zombies.Rising(500 * Wu(), facing, kKinds[i % 3]);
        engine::Sprite* eyes = zombie->headEyeSprites[zombie->zombieType];
        int blinks = 0, lastCount = zombie->blinkCount, peekFrames = 0;
        bool arrived = false;
        while (zombie->IsPrepareRising()) {
            Step();
            // Counts steps of exactly one. If the zombie's own counter ever jumped by two or was
            // set back, the two numbers would differ at the end.
            blinks += zombie->blinkCount == lastCount + 1;
            lastCount = zombie->blinkCount;
            // Leaves out the way up to the peeking height and the step in which the zombie jumps
            // out; what the eyes do is checked while it peeks.
            if (!zombie->IsPrepareRising() || zombie->speedY > 0) continue;
            if (!arrived) { // the frame it arrives in only stops it
                arrived = true;
                continue;
            }
            ++peekFrames;
            // A zombie facing the player keeps its eyes visible all the time. One facing away
            // shows them while a blink runs, and no longer after the count has passed 3.
            const bool blinking = zombie->blinkTimer > 0 && zombie->blinkCount <= 3;
            ASSERT_EQ(eyes->isVisible(), facing || blinking) << i;
            // The eyes are a picture of their own that takes the body's place, so exactly one of
            // the two is visible.
            ASSERT_NE(eyes->isVisible(), zombie->GetBaseSprite()->isVisible());
            if (eyes->isVisible()) {
                EXPECT_EQ(eyes->isFlipX(), zombie->GetBaseSprite()->isFlipX());
            }
        }
        EXPECT_EQ(zombie->state, Zombie::ZOMBIE_STATE_RISING);
        EXPECT_EQ(blinks, zombie->blinkCount);
        EXPECT_GE(blinks, 2);
        EXPECT_LE(blinks, 5);
        // A blink takes at least half a second in all: two blinks need 60 peeking frames or more.
        EXPECT_GE(peekFrames / 60.0f, blinks * 0.5f);
        EXPECT_FALSE(eyes->isVisible());
        EXPECT_TRUE(zombie->GetBaseSprite()->isVisible());
        EXPECT_EQ(zombie->walkingBack, !facing);
        counts.insert(blinks);
    }
    EXPECT_EQ(counts, (std::set<int>{2, 3, 4, 5}));
}

// The frame of that name stored turned in its sheet, as older sheets store some: the same region turned a
// quarter (its picture is not, which only the pixels would show). Put back when this goes.
class TurnedFrame {
public:
    // If the cache has no frame of that name, the object does nothing and its destructor leaves
    // the cache alone. The old frame is retained because the cache is given another under its name
    // and it has to last until it is put back.
    explicit TurnedFrame(std::string name) : name(std::move(name)) {
        engine::SpriteFrameCache& cache = engine::SpriteFrameCache::instance();
        // The member has to be named with this->, since the parameter of the same name has just
        // been moved from.
        engine::SpriteFrame* f = cache.findSpriteFrame(this->name);
        upright = f;
        if (!f) return;
        f->retain();
        // Same texture, rectangle, offset and size; the one difference is the flag that says the
        // frame is stored turned.
        cache.addSpriteFrame(engine::SpriteFrame::create(f->getTexture(), f->getRect(), true, f->getOffset(),
                                                         f->getOriginalSize()),
                             this->name);
    }
    // Gives the frame back to the cache first and drops its own hold on it after that.
    ~TurnedFrame() {
        if (!upright) return;
        engine::SpriteFrameCache::instance().addSpriteFrame(upright, name);
        upright->release();
    }
    // A copy would put the frame back and release it a second time.
    TurnedFrame(const TurnedFrame&) = delete;
    TurnedFrame& operator=(const TurnedFrame&) = delete;

private:
    std::string name;
    engine::SpriteFrame* upright = nullptr;
};

// Only what stands above the molehill line shows, its picture's top kept, for frames stored turned in
// their sheet (the fast kind's head and rising frames here) and not; out of the hole the whole frame shows.
TEST_F(ZombieBehaviourTest, ARisingZombieIsClippedAtTheMolehillLine) {
    bool rotatedSeen = false, plainSeen = false;
    // Both live to the end of the test, so the frames are also put back when an assertion ends it
    // early. The tough kind's frames are left as they are, for the comparison.
    const TurnedFrame head("zombie2_head.psd"), rising("zombie2_rising.psd");
    for (EZombieType type : {ZOMBIE_TYPE_FAST, ZOMBIE_TYPE_TOUGH}) {
        Clear(); // the zombies made again take the frames as the cache has them
        Zombie* zombie = zombies.Rising(500 * Wu(), true, type, 6);
        engine::Sprite* body = zombie->GetBaseSprite();
        // The molehill line lies 76.8 units below the ground line. The centre of a picture 256
        // high is 128 units above it, and so wholly in view, at 51.2 above the ground, the height
        // checked further down.
        const float line = Ground(6) - 76.8f * Wu();
        auto checkClip = [&] {
            const engine::Rect full = zombie->risingClipRect, rect = body->getTextureRect();
            // The height shown is twice the distance of the centre from the line: 30 units above
            // it shows 60, and at or below the line nothing shows.
            const float height =
                std::clamp(2 * (zombie->GetPositionY() - line) / Wu(), 0.0f, full.size.height);
            ASSERT_NEAR(rect.size.height, height, 1e-3);
            EXPECT_EQ(rect.size.width, full.size.width);
            EXPECT_EQ(rect.origin.y, full.origin.y);
            // In a turned frame the picture's height runs along the sheet's x, so keeping the top
            // means moving the origin by the part cut off: with 60 of 256 shown, by 196.
            const float shift = body->isTextureRectRotated() ? full.size.height - height : 0;
            EXPECT_NEAR(rect.origin.x, full.origin.x + shift, 1e-3);
            (body->isTextureRectRotated() ? rotatedSeen : plainSeen) = true;
        };
        while (zombie->speedY > 0) {
            Step();
            // The step that stops the zombie also ends the clipping by the line, so that frame is
            // checked after the loop against the whole rectangle.
            if (zombie->speedY > 0) {
                checkClip();
                // The part that can be hit shrinks with the part shown, by the factor 210 / 256 =
                // 0.8203125. Fully out, the height is therefore 210 units, as checked below.
                EXPECT_NEAR(zombie->GetCollisionHeight(), (zombie->GetPositionY() - line) * 2 * 0.8203125f,
                            1e-3);
            }
        }
        EXPECT_FLOAT_EQ(zombie->GetPositionY(), line + 50 * Wu());
        EXPECT_EQ(body->getTextureRect(), zombie->risingClipRect);

        // The jump uses another picture, and the clip rectangle is now that picture's; checkClip
        // reads it afresh on each call.
        StepUntil([&] { return zombie->IsRising(); });
        EXPECT_TRUE(zombie->IsFrameDisplayed("zombie" + std::to_string(type + 1) + "_rising.psd"));
        EXPECT_EQ(body->getContentSize().height, 256) << "the frame's size stays";
        checkClip();
        while (zombie->IsRising() && zombie->speedY > 0) {
            Step();
            if (zombie->speedY > 0) checkClip();
        }
        EXPECT_GT(zombie->GetPositionY(), Ground(6) + 51.2f * Wu());
        EXPECT_EQ(body->getTextureRect(), zombie->risingClipRect);
        EXPECT_FLOAT_EQ(zombie->GetCollisionHeight(), 210 * Wu());
        StepUntil([&] { return !zombie->IsRising(); });
        EXPECT_EQ(zombie->state, Zombie::ZOMBIE_STATE_WALKING);
        EXPECT_FLOAT_EQ(zombie->GetPositionY(), Ground(6));
        EXPECT_EQ(zombie->hitPoints, zombie->maxHitPoints);
    }
    EXPECT_TRUE(rotatedSeen);
    EXPECT_TRUE(plainSeen);
}

// Out of the hole it walks away from the player for up to 8 s, then turns with its speed bonus.
TEST_F(ZombieBehaviourTest, AZombieRisingAwayFromThePlayerWalksBackThenTurnsFaster) {
    Zombie* zombie = zombies.Rising(300 * Wu(), false, ZOMBIE_TYPE_FAST);
    zombie->SetSpeedLevel(1);
    StepUntil([&] { return zombie->IsRising(); });
    // The time is already set when it jumps out but runs only once it walks, so the full 8 s are
    // measured from the first walking frame.
    EXPECT_FLOAT_EQ(zombie->walkBackTimer, 8);
    StepUntil([&] { return zombie->state == Zombie::ZOMBIE_STATE_WALKING; });
    EXPECT_TRUE(zombie->IsWalkingBack());
    // Is given a limit of 9 s, one second more than the walk should take.
    const int frames = StepUntil([&] { return !zombie->walkingBack; }, 9 * 60);
    EXPECT_NEAR(frames / 60.0f, 8, 1.5f / 60);
    EXPECT_EQ(zombie->speedLevel, 1 + 5);
}

// The eye overlay shows on the first walk frame only, facing as the body does.
TEST_F(ZombieBehaviourTest, ARisenZombiesEyesShowOnItsFirstWalkFrame) {
    // The overlay belongs to zombies that rose out of the ground, so this one is first brought
    // through the whole rise.
    Zombie* zombie = zombies.Rising(500 * Wu(), true, ZOMBIE_TYPE_NORMAL);
    StepUntil([&] { return zombie->state == Zombie::ZOMBIE_STATE_WALKING; });
    engine::Sprite* eye = zombie->walkEyeSprites[ZOMBIE_TYPE_NORMAL];
    bool shown = false;
    // 150 steps are 2.5 s of walking; the flag makes sure that the first walk frame came up in
    // that time and the checks inside were reached.
    for (int i = 0; i < 150; ++i) {
        Step();
        ASSERT_EQ(eye->isVisible(), UpperFrame(zombie) == 0);
        if (!eye->isVisible()) continue;
        shown = true;
        EXPECT_EQ(eye->getPosition(), zombie->GetPosition());
        EXPECT_EQ(eye->isFlipX(), zombie->GetBaseSprite()->isFlipX());
    }
    EXPECT_TRUE(shown);
    // The overlay is a sprite of its own, so leaving the walk has to hide it, or the eyes would
    // stay in the air over the corpse.
    zombie->SetZombieState(Zombie::ZOMBIE_STATE_DEATH2, false);
    EXPECT_FALSE(eye->isVisible());
}

// The death animation, 2 s lying still, a 1 s fade, then gone.
TEST_F(ZombieBehaviourTest, ACorpseLiesForTwoSecondsAndFadesOverOne) {
    Zombie* zombie = zombies.Walking();
    zombie->SetPositionX(600 * Wu());
    zombie->SetZombieState(Zombie::ZOMBIE_STATE_DEATH1, false);
    EXPECT_FALSE(zombie->legsSprite->isVisible());
    const float x = zombie->GetPositionX();
    // The body has no running action once the death animation is over and the fade has not begun,
    // which marks the start of the 2 s.
    const int animation = StepUntil([&] { return zombie->GetBaseSprite()->numberOfRunningActions() == 0; });
    EXPECT_NEAR(animation / 60.0f, 0.8f, 2.0f / 60);
    EXPECT_TRUE(Shows(zombie, "death1", 8));
    // Counting goes on from the end of the animation, so the total is 0.8 + 2 + 1 = 3.8 s.
    int frames = animation, opacity = 255;
    while (!Gone(zombie)) {
        Step();
        ++frames;
        const int now = zombie->GetBaseSprite()->getOpacity();
        // Stops one frame early to allow for rounding. After that the opacity may only fall or
        // stay until the corpse is gone.
        if (frames < animation + 2 * 60 - 1) {
            ASSERT_EQ(now, 255) << frames;
        }
        ASSERT_LE(now, opacity);
        opacity = now;
    }
    EXPECT_NEAR(frames / 60.0f, 3.8f, 3.0f / 60);
    EXPECT_EQ(zombie->GetPositionX(), x);
}

// A corpse slides right only while its animation runs; one that slides off the right edge is gone at once.
TEST_F(ZombieBehaviourTest, AKnockedBackCorpseSlidesAndIsGoneOnceWhollyOffTheRightEdge) {
    Zombie* zombie = zombies.Walking();
    zombie->SetPositionX(500 * Wu());
    zombie->SetZombieState(Zombie::ZOMBIE_STATE_DEATH4, false);
    // The push is set by hand. At 300 units a second over an animation of 0.4 s the corpse slides
    // 120 units; half a second later it must not have moved on.
    zombie->knockbackSpeed = 300 * Wu();
    StepUntil([&] { return zombie->GetBaseSprite()->numberOfRunningActions() == 0; });
    const float x = zombie->GetPositionX();
    EXPECT_NEAR(x, 500 * Wu() + 300 * Wu() * 0.4f, 300 * Wu() * 3 / 60);
    Step(30);
    EXPECT_EQ(zombie->GetPositionX(), x);

    Clear();
    zombie = zombies.Walking();
    // Starts 20 units inside the right edge and slides 2000 / 60, about 33 units a frame, so it is
    // outside well before the animation ends. The usual wait and fade are then left out.
    zombie->SetPositionX(W() - 20 * Wu());
    zombie->SetZombieState(Zombie::ZOMBIE_STATE_DEATH2, false);
    zombie->knockbackSpeed = 2000 * Wu();
    const int frames = StepUntil([&] { return Gone(zombie); });
    EXPECT_LT(frames / 60.0f, 0.66f) << "before its animation ends";
    EXPECT_GT(zombie->GetPositionX(), W() + zombie->GetHalfSizeX());
}

// Death poses are drawn around where the zombie stands; their anchors are measured on the death pictures.
TEST_F(ZombieBehaviourTest, DeathPosesSitOnTheZombiesPosition) {
    // dx and dy lead from the centre of the death picture to the place where the zombie stands.
    // Facing away mirrors dx: in DEATH6 the centre is 50 units to the right of the zombie, or 50
    // to the left when it faces back.
    struct Case {
        State state;
        bool back;
        float dx, dy;
    };
    for (EZombieType type : {ZOMBIE_TYPE_NORMAL, ZOMBIE_TYPE_TOUGH})
        for (const Case& c :
             {Case{Zombie::ZOMBIE_STATE_DEATH1, false, 0, -20},
              Case{Zombie::ZOMBIE_STATE_DEATH6, false, -50, 0},
              Case{Zombie::ZOMBIE_STATE_DEATH6, true, 50, 0}, Case{Zombie::ZOMBIE_STATE_DEATH7, false, 70, 0},
              Case{Zombie::ZOMBIE_STATE_DEATH7, true, -70, 0}}) {
            Clear();
            Zombie* zombie = zombies.Walking(type);
            zombie->SetPositionX(600);
            zombie->SetFacingBackward(c.back);
            zombie->SetZombieState(c.state, false);
            engine::Sprite* body = zombie->GetBaseSprite();
            const engine::Size size = body->getContentSize();
            EXPECT_GT(size.width, 256) << "a death picture";
            // Takes the middle of the picture through the sprite's own transform, so what is
            // measured is where the picture ends up on the layer, not the anchor that was set.
            const Vec2 centre = body->nodeToParentTransform().apply({size.width / 2, size.height / 2});
            EXPECT_NEAR(centre.x - zombie->GetPositionX(), -c.dx * Wu(), 0.01f) << c.state << c.back;
            EXPECT_NEAR(centre.y - zombie->GetPositionY(), -c.dy * Wu(), 0.01f) << c.state << c.back;
            // Walking again must bring the anchor back to the middle, or the walking pictures
            // would be drawn beside the zombie's position.
            zombie->SetZombieState(Zombie::ZOMBIE_STATE_WALKING, true);
            EXPECT_EQ(body->getAnchorPoint(), Vec2(0.5f, 0.5f));
        }
}

} // namespace
} // namespace gametest
