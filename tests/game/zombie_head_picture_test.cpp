#include "PlayFixture.h"
#include "ScenePicture.h"

#include "Common/Geometry.h"
#include "Game/objects/ZombieHead.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace gametest {
namespace {

using engine::Vec2;

// What severed heads look like on screen: the pixels that change when a head's sprites are hidden. Set
// GF_SCREENSHOT_DIR to keep the pictures.
class ZombieHeadPictureTest : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        srand48(5);
        picture.Open();
    }

    // Rows counted from the bottom, in frame pixels.
    struct Mask : ScenePicture::Mask {
        Vec2 Centre() const {
            double sx = 0, sy = 0;
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    if (at(x, y)) sx += x, sy += y;
            return Vec2(float(sx / Count()), float(sy / Count()));
        }
        // Left, bottom, right, top.
        std::array<int, 4> Box() const {
            std::array<int, 4> box = {width, height, -1, -1};
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    if (at(x, y)) {
                        box[0] = std::min(box[0], x), box[1] = std::min(box[1], y);
                        box[2] = std::max(box[2], x), box[3] = std::max(box[3], y);
                    }
            return box;
        }
    };

    // The pixels of `sprites`, against the picture without them.
    Mask Pixels(const std::vector<engine::Sprite*>& sprites, const std::string& name, int threshold = 24) {
        return {picture.Changes(sprites, name, threshold)};
    }
    Mask HeadPixels(ZombieHead* head, const std::string& name) {
        return Pixels({head->GetBaseSprite(), head->headEyeSprites[head->zombieType]}, name);
    }
    float Px(float design) const { return design * Scale(); }

    ScenePicture picture;
};

// Drawn round the collision circle the pellets are tested against: centred on the head's position and no
// bigger than the circle, in the air, at a bounce and rolling on the ground.
TEST_F(ZombieHeadPictureTest, HeadsAreDrawnWithinTheCircleThePelletsHit) {
    ZombieHead* flying = layer->CreateZombieHead(300, 400, 0, {0.4f, 1}, ZOMBIE_TYPE_NORMAL, 3);
    ZombieHead* bouncing = layer->CreateZombieHead(700, 300, 0, {0.2f, 1}, ZOMBIE_TYPE_FAST, 5);
    ZombieHead* rolling = layer->CreateZombieHead(1000, 200, 0, {-0.2f, 1}, ZOMBIE_TYPE_TOUGH, 1);
    rolling->maxBounces = 1;
    ASSERT_NE(StepUntil([&] { return rolling->IsRollingOnGround(); }), -1);
    ASSERT_NE(StepUntil([&] { return bouncing->bounceCount > 0; }), -1);
    Step(3);
    ASSERT_FALSE(flying->IsOnGround());
    const float r = Px(ZombieHead::GetRadius());
    for (auto [head, what] : {std::pair{flying, "flying"}, {bouncing, "bouncing"}, {rolling, "rolling"}}) {
        const Mask mask = HeadPixels(head, std::string("head-") + what + ".png");
        ASSERT_GT(mask.Count(), 0) << what;
        const Vec2 p = head->GetPosition() * Scale();
        EXPECT_LT(mask.Centre().distance(p), 0.15f * r) << what;
        const auto [left, bottom, right, top] = mask.Box();
        EXPECT_GE(left, p.x - r - 1) << what;
        EXPECT_LE(right, p.x + r + 1) << what;
        EXPECT_GE(bottom, p.y - r - 1) << what;
        EXPECT_LE(top, p.y + r + 1) << what;
        EXPECT_GT(right - left, r) << what << " is drawn at its size";
    }
}

// The flash is the lit head (the same picture with glowing eyes) faded in over the head: it must cover the
// head whichever way the head has spun and faces, and light only round the eyes; between flashes it is dark.
TEST_F(ZombieHeadPictureTest, TheFlashLightsTheEyesOfTheSpinningHead) {
    for (EZombieType type : {ZOMBIE_TYPE_NORMAL, ZOMBIE_TYPE_FAST, ZOMBIE_TYPE_TOUGH})
        for (bool backward : {false, true}) {
            layer->FreeAllObjects();
            ZombieHead* head = layer->CreateZombieHead(420, 560, 0, {1, 0}, type, 4);
            head->gravity = {};
            head->velocity = {};
            head->rotationSpeed = 0;
            head->SetFacingBackward(backward);
            head->isFlashing = true; // without a hit, so no blood covers the head
            engine::Sprite* face = head->GetBaseSprite();
            engine::Sprite* lit = head->headEyeSprites[type];
            lit->setVisible(true);
            lit->setOpacity(255);
            for (int turn : {0, 70, 160, 250}) {
                head->SetRotation(float(turn));
                const std::string name = "head-flash-" + std::to_string(type) + (backward ? "-back-" : "-") +
                                         std::to_string(turn) + ".png";
                const Mask eyes = Pixels({lit}, name, 120); // the eyes and the bright part of their glow
                face->setVisible(false);
                const Mask litAlone = Pixels({lit}, "");
                face->setVisible(true);
                lit->setVisible(false);
                const Mask faceAlone = Pixels({face}, "");
                lit->setVisible(true);
                int both = 0, eyesOnFace = 0;
                for (size_t k = 0; k < faceAlone.on.size(); ++k) {
                    both += faceAlone.on[k] && litAlone.on[k];
                    eyesOnFace += eyes.on[k] && faceAlone.on[k];
                }
                // The sheets place the two pictures within a unit of each other.
                EXPECT_GT(both, 0.94 * faceAlone.Count()) << name << ": the lit head is off the head";
                ASSERT_GT(eyes.Count(), 0) << name << ": nothing lights up";
                EXPECT_LT(eyes.Count(), 0.35 * faceAlone.Count()) << name << ": more than the eyes light up";
                // Filtered (the software renderer filters copies, not rasterised triangles) the glow's
                // soft edge reaches a pixel further.
                EXPECT_GE(eyesOnFace, 0.75 * eyes.Count())
                    << name << " (their glow may spill past the outline)";
            }
            lit->setOpacity(0);
            EXPECT_EQ(Pixels({lit}, "").Count(), 0) << "between flashes the eyes are dark";
        }
}

} // namespace
} // namespace gametest
