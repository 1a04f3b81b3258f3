/*
 * Checks that MyAnimate reports the frame it shows, changes its pace in mid-pass and jumps to a
 * chosen frame. Each test starts from a running animation that has spent no time yet, set up on a
 * bare sprite. The tests then step it by hand and compare its counters with the frame on the
 * sprite.
 */
#include "Common/MyAnimate.h"

#include "GameSheets.h"
#include "engine/actions/Animation.h"
#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

class MyAnimateTest : public ::testing::Test {
protected:
    void SetUp() override {
        LoadGameSheets();
        std::vector<engine::SpriteFrame*> frames;
        for (int i = 1; i <= 13; ++i) {
            char name[64];
            std::snprintf(name, sizeof name, "zombie1_walk_upper_%02d.psd", i);
            frames.push_back(engine::SpriteFrameCache::instance().spriteFrameByName(name));
            ASSERT_NE(frames.back(), nullptr) << name;
        }
        // 13 frames of 0.1 s make one pass of 1.3 s, the base of the times below.
        animation = engine::Animation::createWithSpriteFrames(frames, 0.1f);
        animate = MyAnimate::create(animation);
        sprite = engine::Sprite::create();
        animate->startWithTarget(sprite);
        animate->step(0);
    }
    void TearDown() override {
        engine::Director::instance().end();
        UnloadGameSheets();
    }

    // Asks the sprite itself, so a counter that moves without the picture is noticed.
    bool shows(int frame) const {
        return sprite->isFrameDisplayed(animation->getFrames()[size_t(frame)].spriteFrame);
    }

    engine::Animation* animation = nullptr;
    MyAnimate* animate = nullptr;
    engine::Sprite* sprite = nullptr;
};

TEST_F(MyAnimateTest, CurrentFrameFollowsTheAnimation) {
    EXPECT_EQ(animate->GetCurrentFrame(), 0);
    animate->step(0.65f); // half a pass of 1.3 s
    EXPECT_EQ(animate->GetCurrentFrame(), 6);
    EXPECT_TRUE(shows(6));
}

TEST_F(MyAnimateTest, NewDurationKeepsThePhase) {
    animate->step(0.65f);
    // Half a pass stays half a pass: 0.65 of 1.3 s becomes 1.3 of 2.6 s. The split times are
    // fractions of the pass and so keep their values.
    animate->SetAnimationDuration(2.6f);
    EXPECT_FLOAT_EQ(animate->getDuration(), 2.6f);
    EXPECT_FLOAT_EQ(animate->getElapsed(), 1.3f);
    EXPECT_FLOAT_EQ(animation->getDelayPerUnit(), 0.2f);
    EXPECT_EQ(animate->GetCurrentFrame(), 6);
    ASSERT_EQ(animate->getSplitTimes().size(), 13u);
    EXPECT_FLOAT_EQ(animate->getSplitTimes()[12], 12.0f / 13);
    animate->step(0.09f); // frame 6 lasts until 1.4 s at the slower pace
    EXPECT_EQ(animate->GetCurrentFrame(), 6);
    // 1.3 + 0.09 + 0.02 = 1.41 s, just past the 1.4 s where frame 7 begins.
    animate->step(0.02f);
    EXPECT_EQ(animate->GetCurrentFrame(), 7);
}

TEST_F(MyAnimateTest, SetCurrentFrameShowsItAtOnce) {
    animate->SetCurrentFrame(3, 0.4f);
    EXPECT_EQ(animate->GetCurrentFrame(), 3);
    // The next frame moves along too, so playing goes on from the chosen frame.
    EXPECT_EQ(animate->getNextFrame(), 4);
    EXPECT_FLOAT_EQ(animate->getElapsed(), 0.4f);
    EXPECT_TRUE(shows(3));
    animate->SetCurrentFrame(9, 0); // an elapsed time of 0 leaves it as it is
    EXPECT_FLOAT_EQ(animate->getElapsed(), 0.4f);
    EXPECT_TRUE(shows(9));
}

} // namespace
