/*
 * Drives animations through the director's frame steps and checks them by looking at the sprite.
 * Each test builds an animation over the shared strip, and most start it with `play`, which spends
 * one step on starting the action before the measured time begins. `shownIndex` then turns the
 * frame on display back into a position in the strip. The fixture holds its own reference to each
 * frame, so the pointers it compares stay valid however an animation ends.
 */
#include "EngineTest.h"

#include "engine/actions/Action.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/resources/Texture2D.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using namespace enginetest;

namespace {

// A sprite on stage and a strip of five 8 × 8 frames, plus one frame outside the strip that the sprite
// shows before any animation.
class AnimateTest : public EngineTest {
protected:
    void SetUp() override {
        Scene* scene = runScene();
        Texture2D* texture = Texture2D::createWithPixels(48, 8, std::vector<uint8_t>(48 * 8 * 4, 255));
        for (int i = 0; i < 6; ++i) {
            frames.push_back(SpriteFrame::create(texture, Rect(float(i * 8), 0, 8, 8)));
            frames.back()->retain(); // as the frame cache holds them
        }
        // The sixth frame leaves the strip but keeps the reference taken in the loop, so TearDown
        // has to release it separately.
        still = frames.back();
        frames.pop_back();
        sprite = Sprite::createWithSpriteFrame(still);
        scene->addChild(sprite);
    }
    void TearDown() override {
        // The base teardown goes first, so that the frames are still alive while it runs.
        EngineTest::TearDown();
        for (SpriteFrame* f : frames)
            f->release();
        still->release();
    }
    Animation* animation(float delay, unsigned loops = 1) {
        return Animation::createWithSpriteFrames(frames, delay, loops);
    }
    // Gives -1 for the still frame and -2 for a frame that is neither the still one nor in the
    // strip, so a wrong frame can't pass for a restored one.
    int shownIndex() const {
        for (size_t i = 0; i < frames.size(); ++i)
            if (sprite->getDisplayFrame() == frames[i]) return int(i);
        return sprite->getDisplayFrame() == still ? -1 : -2;
    }
    // The start frame (time 0), then one frame of each given length.
    void play(Action* action, std::initializer_list<float> steps) {
        // The step after this only starts the action, and its 1/60 s is not counted. If it were,
        // the 0.05 s case below would stand at about 0.067 s and show frame 1 instead of 0.
        sprite->runAction(action);
        director.step(1.0f / 60);
        for (float dt : steps)
            director.step(dt);
    }

    std::vector<SpriteFrame*> frames;
    SpriteFrame* still = nullptr;
    Sprite* sprite = nullptr;
};

TEST_F(AnimateTest, ShowsTheFrameWhoseSplitTimeWasReached) {
    struct Case {
        float elapsed;
        int frame;
    };
    // 5 frames of 0.06 s start at 0, 0.06, 0.12, 0.18 and 0.24 s.
    const Case cases[] = {{0, 0}, {0.05f, 0}, {0.07f, 1}, {0.13f, 2}, {0.25f, 4}, {0.5f, 4}};
    // The last case lies beyond the full 0.3 s, where the last frame stays on display.
    for (const Case& c : cases) {
        // An earlier case may still be running, as 0.05 s is short of 0.3 s. Stop it before
        // resetting the frame, or it would go on changing the sprite.
        sprite->stopAllActions();
        sprite->setDisplayFrame(still);
        play(Animate::create(animation(0.06f)), {c.elapsed});
        EXPECT_EQ(shownIndex(), c.frame) << "at " << c.elapsed << " s";
    }
}

TEST_F(AnimateTest, SplitTimesFollowTheDelayUnits) {
    Animation* uneven = Animation::create();
    uneven->addSpriteFrame(frames[0], 1);
    uneven->addSpriteFrame(frames[1], 2);
    uneven->addSpriteFrame(frames[2], 1);
    uneven->setDelayPerUnit(0.1f);
    Animate* animate = Animate::create(uneven);
    // Split times are fractions of the whole pass: 1 + 2 + 1 = 4 units, so the frames start at 0,
    // 1/4 and 3/4. The duration is 4 × 0.1 s.
    EXPECT_EQ(animate->getSplitTimes(), (std::vector<float>{0, 0.25f, 0.75f}));
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.4f);
    // 0.29 of 0.4 s is 0.725, just short of the third frame's 0.75.
    play(animate, {0.29f});
    EXPECT_EQ(shownIndex(), 1);
    EXPECT_EQ(animate->getNextFrame(), 2);
}

TEST_F(AnimateTest, RestoresTheOriginalFrameAtTheEndOnlyWhenAsked) {
    for (bool restore : {true, false}) {
        sprite->setDisplayFrame(still);
        Animation* a = animation(0.06f);
        a->setRestoreOriginalFrame(restore);
        // The two steps add up to 0.4 s, past the 0.3 s duration, so the action has ended and
        // removed itself before the checks.
        play(Animate::create(a), {0.2f, 0.2f});
        EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
        EXPECT_EQ(shownIndex(), restore ? -1 : 4);
    }
}

TEST_F(AnimateTest, StoppingARunningAnimationRestoresOnlyWhenAsked) {
    for (bool restore : {true, false}) {
        sprite->setDisplayFrame(still);
        Animation* a = animation(0.06f);
        a->setRestoreOriginalFrame(restore);
        play(Animate::create(a), {0.13f});
        // At 0.13 s the third frame is up, due since 0.12 s, and the animation is only partly
        // done.
        sprite->stopAllActions();
        EXPECT_EQ(shownIndex(), restore ? -1 : 2);
        // Without restoring, the sprite still shows frame 2 here, so it is reset before the second
        // half.
        sprite->setDisplayFrame(still);
        Animation* b = animation(0.06f);
        b->setRestoreOriginalFrame(restore);
        // The same stop, now with the animation inside a repeat: stopping the outer action has to
        // reach the inner one.
        play(RepeatForever::create(Animate::create(b)), {0.13f});
        // The action was given no tag, so this counts on kInvalidTag finding it.
        sprite->stopActionByTag(Action::kInvalidTag);
        EXPECT_EQ(shownIndex(), restore ? -1 : 2);
    }
}

TEST_F(AnimateTest, EachLoopStartsAgainFromTheFirstFrame) {
    // Two passes of 5 × 0.06 s make 0.6 s.
    Animate* animate = Animate::create(animation(0.06f, 2));
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.6f);
    play(animate, {0.25f}); // first pass, last frame
    EXPECT_EQ(shownIndex(), 4);
    director.step(0.1f); // 0.35 s: second pass, 0.05 s in
    EXPECT_EQ(shownIndex(), 0);
    director.step(0.1f); // 0.45 s: 0.15 s in
    EXPECT_EQ(shownIndex(), 2);
}

TEST_F(AnimateTest, RepeatForeverCarriesTheOvershootIntoTheNextPass) {
    auto* animate = Animate::create(animation(0.06f));
    play(RepeatForever::create(animate), {0.13f, 0.13f, 0.13f}); // 0.39 s: 0.09 s into pass two
    // If the overshoot were dropped, the second pass would stand at 0 s and show frame 0.
    EXPECT_EQ(shownIndex(), 1);
    EXPECT_EQ(animate->getNextFrame(), 2);
    EXPECT_NEAR(animate->getElapsed(), 0.09f, 1e-5f);
}

TEST_F(AnimateTest, ASubclassMaySetTheElapsedTimeAndNextFrame) {
    auto* animate = Animate::create(animation(0.06f));
    // `play` is not used, since the values must be set between running the action and its first
    // step.
    sprite->runAction(animate);
    animate->setElapsed(0.19f); // as a resumed animation does before its first step
    animate->setNextFrame(3);
    // This step counts in full, unlike the starting step of a fresh animation: 0.19 + 0.01 = 0.20
    // s.
    director.step(0.01f); // 0.20 s
    EXPECT_NEAR(animate->getElapsed(), 0.2f, 1e-5f);
    EXPECT_EQ(shownIndex(), 3); // due since 0.18 s; the frames before it are not revisited
    EXPECT_EQ(animate->getNextFrame(), 4);
}

} // namespace
