#include "PlayFixture.h"
#include "ScenePicture.h"
#include "ZombieMaker.h"

#include "Game/objects/Molehill.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

namespace gametest {
namespace {

using engine::Vec2;

// What a zombie looks like on screen: the pixels that change when its sprites are hidden. Set
// GF_SCREENSHOT_DIR to keep the pictures.
class ZombiePictureTest : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        picture.Open();
    }

    // The zombie's pixels, rows counted from the bottom.
    struct Mask : ScenePicture::Mask {
        bool RowHas(int y, int x0, int x1) const {
            for (int x = x0; x <= x1; ++x)
                if (at(x, y)) return true;
            return false;
        }
        int Lowest() const {
            for (int y = 0; y < height; ++y)
                if (RowHas(y, 0, width - 1)) return y;
            return -1;
        }
        // Leftmost and rightmost set columns.
        std::pair<int, int> Extent() const {
            int left = width, right = -1;
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    if (at(x, y)) left = std::min(left, x), right = std::max(right, x);
            return {left, right};
        }
    };

    Mask ZombieMask(Zombie* zombie, const std::string& name) {
        return {picture.Changes({zombie->GetBaseSprite(), zombie->legsSprite,
                                 zombie->walkEyeSprites[zombie->zombieType],
                                 zombie->headEyeSprites[zombie->zombieType]},
                                name)};
    }
    // Design units to frame pixels.
    int Px(float design) const { return int(std::lround(design * Scale())); }

    ZombieMaker zombies{layer};
    ScenePicture picture;
};

// Upper body and legs meet: every row from the feet to the head is drawn, through every step; the arms
// reach out on the side the zombie faces.
TEST_F(ZombiePictureTest, AWalkerIsDrawnWholeFromFeetToHeadFacingWhereItWalks) {
    for (EZombieType type : {ZOMBIE_TYPE_NORMAL, ZOMBIE_TYPE_FAST, ZOMBIE_TYPE_TOUGH})
        for (bool back : {false, true}) {
            Clear();
            Zombie* zombie = zombies.Walking(type, 3);
            for (int step = 0; step < 4; ++step) {
                zombie->SetPositionX(W() / 2);
                zombie->SetFacingBackward(back);
                zombie->walkBackTimer = 10;
                Step(9);
                const std::string name = "walker-" + std::to_string(type) + (back ? "-back-" : "-") +
                                         std::to_string(step) + ".png";
                const Mask mask = ZombieMask(zombie, name);
                const Vec2 p = zombie->GetPosition();
                const int x0 = Px(p.x - 90 * Wu()), x1 = Px(p.x + 90 * Wu());
                for (float dy = -98; dy <= 88; dy += 2)
                    ASSERT_TRUE(mask.RowHas(Px(p.y + dy * Wu()), x0, x1)) << name << " gap at " << dy;
                EXPECT_LE(std::abs(mask.Lowest() - Px(p.y - 103 * Wu())), Px(4 * Wu())) << name << " feet";
                const auto [left, right] = mask.Extent();
                const int reachLeft = Px(p.x) - left, reachRight = right - Px(p.x);
                if (back)
                    EXPECT_GT(reachRight, reachLeft + Px(10 * Wu())) << name;
                else
                    EXPECT_GT(reachLeft, reachRight + Px(10 * Wu())) << name;
            }
        }
}

// Nothing of a zombie coming out of a molehill shows below the molehill line, for pictures stored turned
// in their sheet (the fast kind's) and not; and something of it does show.
TEST_F(ZombiePictureTest, ARisingZombieShowsNothingBelowTheMolehillLine) {
    for (EZombieType type : {ZOMBIE_TYPE_FAST, ZOMBIE_TYPE_TOUGH}) {
        Clear();
        Zombie* zombie = zombies.Rising(W() / 2, true, type, 4);
        const float line = Ground(4) - 76.8f * Wu();
        int shots = 0;
        auto check = [&](const char* phase) {
            const std::string name =
                "rising-" + std::to_string(type) + "-" + std::to_string(shots++) + ".png";
            const Mask mask = ZombieMask(zombie, name);
            EXPECT_GE(mask.Lowest(), Px(line) - 1) << name << " " << phase;
            EXPECT_TRUE(mask.RowHas(Px(line) + 2, 0, mask.width - 1) ||
                        mask.RowHas(Px(line) + 12, 0, mask.width - 1))
                << name << " " << phase;
        };
        Step(6);
        check("the head coming up");
        StepUntil([&] { return zombie->IsRising(); });
        check("jumping out");
        Step(4);
        check("halfway out");
        StepUntil([&] { return zombie->speedY < 0; });
        const Mask whole = ZombieMask(zombie, "rising-" + std::to_string(type) + "-out.png");
        EXPECT_LT(whole.Lowest(), Px(Ground(4) - 40 * Wu())) << "out of the hole, its feet show";
    }
}

// The falling zombie swings down into view from the top; the bombie swings in at the top left.
TEST_F(ZombiePictureTest, SwingingZombiesHangIntoViewFromTheTop) {
    Zombie* falling = zombies.Falling(W() * 0.6f);
    Zombie* bombie = zombies.Bombie();
    int fallingLowest = picture.getHeight(), bombieLowest = picture.getHeight();
    for (int i = 0; i < 3; ++i) {
        Step(8);
        const Mask f = ZombieMask(falling, "falling-swing-" + std::to_string(i) + ".png");
        const Mask b = ZombieMask(bombie, "bombie-swing-" + std::to_string(i) + ".png");
        ASSERT_GE(f.Lowest(), 0) << "in view";
        ASSERT_GE(b.Lowest(), 0) << "in view";
        EXPECT_LT(f.Lowest(), fallingLowest) << "swinging down";
        EXPECT_LE(b.Lowest(), bombieLowest) << "swinging down";
        EXPECT_GT(f.Lowest(), Px(H() / 2)) << "from the top";
        EXPECT_GT(b.Lowest(), Px(H() / 2)) << "from the top";
        EXPECT_LT(b.Extent().second, Px(W() / 3)) << "at the left";
        fallingLowest = f.Lowest();
        bombieLowest = b.Lowest();
    }
    EXPECT_TRUE(falling->IsPrepareFalling());
}

} // namespace
} // namespace gametest
