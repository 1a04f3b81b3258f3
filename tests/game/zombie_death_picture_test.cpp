#include "PlayFixture.h"
#include "ScenePicture.h"
#include "ZombieHitter.h"
#include "ZombieMaker.h"

#include "engine/scene/Sprite.h"

#include <vector>

namespace gametest {
namespace {

using engine::Vec2;

// What the killed zombies leave on screen: the pixels that change when the heads, the body parts or the
// blood are hidden. Set GF_SCREENSHOT_DIR to keep the picture.
class ZombieDeathPictureTest : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        Reset();
        picture.Open();
    }

    // Pixels within `half` (design units) of `centre` that change when `sprites` are hidden.
    int Changed(const std::vector<engine::Sprite*>& sprites, Vec2 centre, float half) {
        const ScenePicture::Mask changed = picture.Changes(sprites);
        const int s = int(Scale() * half), cx = int(centre.x * Scale()), cy = int(centre.y * Scale());
        int n = 0;
        for (int y = cy - s; y < cy + s; ++y)
            for (int x = cx - s; x < cx + s; ++x)
                n += changed.at(x, y);
        return n;
    }

    template <class T> std::vector<engine::Sprite*> SpritesOf() {
        std::vector<engine::Sprite*> out;
        for (T* object : hits.ActiveOf<T>())
            out.push_back(object->GetBaseSprite());
        return out;
    }
    std::vector<engine::Sprite*> PartSprites() {
        std::vector<engine::Sprite*> out;
        for (ZombieExplode* group : hits.ActiveOf<ZombieExplode>())
            for (int i = 0; i < group->partCount; ++i)
                out.push_back(group->parts[i]->GetBaseSprite());
        return out;
    }

    ZombieMaker zombies{layer};
    ZombieHitter hits{layer};
    ScenePicture picture;
};

// A headshot that takes the head off, a body shot that does, one blown apart and a bombie's burst, with
// their blood.
TEST_F(ZombieDeathPictureTest, HeadsFlyBodiesComeApartAndBloodSprays) {
    Zombie* headshot = nullptr;
    Zombie* bodyshot = nullptr;
    for (int i = 0; i < 300; ++i) {
        Reset();
        headshot = zombies.Standing(420, ZOMBIE_TYPE_NORMAL);
        hits.Shoot(headshot, 80 * Wu(), 1000);
        bodyshot = zombies.Standing(600, ZOMBIE_TYPE_TOUGH);
        bodyshot->SetLayer(1);
        hits.Shoot(bodyshot, 0, 1000);
        if (headshot->state == Zombie::ZOMBIE_STATE_DEATH2 &&
            (bodyshot->state == Zombie::ZOMBIE_STATE_DEATH6 ||
             bodyshot->state == Zombie::ZOMBIE_STATE_DEATH7))
            break;
    }
    ASSERT_EQ(headshot->state, Zombie::ZOMBIE_STATE_DEATH2);
    ASSERT_EQ(hits.Count<ZombieHead>(), 2);
    const std::vector<ZombieHead*> heads = hits.ActiveOf<ZombieHead>();
    // Where each was hit, while the spray still flies.
    std::vector<engine::Sprite*> blood = SpritesOf<BloodStreak>();
    for (auto* s : SpritesOf<BloodStreak2>())
        blood.push_back(s);
    for (auto* s : SpritesOf<BloodDrop>())
        blood.push_back(s);
    EXPECT_GT(Changed(blood, headshot->GetPosition() + Vec2(0, 80 * Wu()), 60 * Wu()), 50)
        << "blood at the head";
    EXPECT_GT(Changed(blood, bodyshot->GetPosition(), 60 * Wu()), 50) << "blood at the body";

    Zombie* bombie = zombies.Bombie();
    ASSERT_NE(StepUntil([&] { return bombie->state == Zombie::ZOMBIE_STATE_WALKING; }), -1);
    bombie->SetPositionX(220 * Wu());
    hits.Shoot(bombie, 0, 1000);
    ASSERT_EQ(bombie->state, Zombie::ZOMBIE_STATE_EXPLODED3);
    Zombie* blown = zombies.Standing(800, ZOMBIE_TYPE_FAST);
    blown->SetLayer(6);
    blown->Explode(blown->GetPositionY());
    Step(6);
    picture.Draw("zombie-deaths.png");

    for (ZombieHead* head : heads)
        EXPECT_GT(Changed(SpritesOf<ZombieHead>(), head->GetPosition(), 45 * Wu()), 200) << "a head shows";
    const std::vector<engine::Sprite*> parts = PartSprites();
    EXPECT_GT(Changed(parts, Vec2(220 * Wu(), bombie->GetPositionY()), 200 * Wu()), 200)
        << "the bombie's parts";
    EXPECT_GT(Changed(parts, blown->GetPosition(), 200 * Wu()), 200) << "the blown-apart zombie's parts";
}

} // namespace
} // namespace gametest
