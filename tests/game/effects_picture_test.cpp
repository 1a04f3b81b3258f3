#include "PartsAtRest.h"
#include "PlayFixture.h"
#include "ScenePicture.h"
#include "ZombieMaker.h"

#include "Common/Geometry.h"
#include "Game/effects/Blood.h"
#include "Game/effects/BodyExplode.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace gametest {
namespace {

using engine::Vec2;

constexpr engine::Color3B kPinkTint{255, 178, 178};

// Blood and body parts on screen. Set GF_SCREENSHOT_DIR to keep the pictures.
class EffectsPictureTest : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        picture.Open();
    }

    // At a design point, y up.
    engine::Color4B PixelAt(Vec2 p) {
        const Vec2 s = p * Scale();
        return picture.At(int(s.x), int(s.y));
    }
    // The blood's own reds, not the dusk sky's.
    static bool IsBloodRed(engine::Color4B c) { return c.r > 90 && c.g < 0.3f * c.r && c.b < 0.3f * c.r; }
    static bool Same(engine::Color4B a, engine::Color4B b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
    // The frame's pixels in a box of `half` design units about `centre`, as (x, y up) → colour.
    std::vector<engine::Color4B> Box(Vec2 centre, float half) {
        const float s = Scale();
        std::vector<engine::Color4B> box;
        for (int y = int((centre.y - half) * s); y < int((centre.y + half) * s); ++y)
            for (int x = int((centre.x - half) * s); x < int((centre.x + half) * s); ++x)
                if (x >= 0 && y >= 0 && x < picture.getWidth() && y < picture.getHeight())
                    box.push_back(picture.At(x, y));
        return box;
    }
    static int RedPixels(const std::vector<engine::Color4B>& box) {
        return int(std::count_if(box.begin(), box.end(), IsBloodRed));
    }
    static int Changed(const std::vector<engine::Color4B>& a, const std::vector<engine::Color4B>& b) {
        int n = 0;
        for (size_t i = 0; i < a.size() && i < b.size(); ++i)
            n += !Same(a[i], b[i]);
        return n;
    }
    template <class T> void ShowParts(T* group, bool shown) {
        for (int i = 0; i < group->partCount; ++i)
            group->parts[i]->GetBaseSprite()->setVisible(shown);
    }
    template <class T> void ShowAll(bool shown) {
        for (auto it = layer->View().pools.Get<T>().activeList.GetHead(); it; it = it->next)
            it->value->GetBaseSprite()->setVisible(shown);
    }
    void ShowBlood(bool shown) {
        ShowAll<BloodDrop>(shown);
        ShowAll<BloodStreak>(shown);
        ShowAll<BloodStreak2>(shown);
    }

    // A zombie blown apart where it stands, with the blood of a walking zombie's burst.
    ZombieExplode* BlowApart(Zombie* zombie, bool bombie) {
        const Vec2 p = zombie->GetPosition();
        const float wu = Wu(), r = 10 * wu, g = p.y - 0.6f * zombie->GetHalfSizeY();
        ZombieExplode* burst =
            bombie ? layer->CreateZombieExplode3(p.x, p.y, 0, zombie->zombieType, zombie->layer)
                   : layer->CreateZombieExplode(p.x, p.y, 0, zombie->zombieType, zombie->layer);
        if (bombie) burst->SetBombieExplode();
        for (int k = 0; k < 10; ++k)
            layer->CreateBloodStreak(p.x, p.y, float(k * 36 + RangeRandom(-5, 5)), 1);
        const float streaks[][2] = {{-10, 20},  {-5, 10},  {0, 0},   {5, -10}, {10, -20},
                                    {-10, 160}, {-5, 170}, {0, 180}, {5, 170}, {10, 160},
                                    {-10, 110}, {-5, 100}, {0, 90},  {5, 80},  {10, 70}};
        for (const auto& [dy, angle] : streaks)
            layer->CreateBloodStreak2(p.x, p.y + dy * wu, angle, g);
        for (float angle : {120, 108, 96, 84, 72, 60})
            layer->CreateBloodDrop(p.x, p.y, angle + float(RangeRandom(-5, 5)), g + RangeRandom(-r, r));
        zombie->GetBaseSprite()->setVisible(false);
        zombie->legsSprite->setVisible(false);
        zombie->walkEyeSprites[zombie->zombieType]->setVisible(false);
        return burst;
    }

    bool StepUntilAllRest(BodyExplode* group) {
        return StepUntil([&] { return PartsAtRest(group); }, 600) != -1;
    }

    ZombieMaker zombies{layer};
    ScenePicture picture;
};

// Two zombies and the player blown apart on the first stage: a red spray first, then the pieces in the air,
// then pieces and stains lying on the ground.
TEST_F(EffectsPictureTest, BurstsSprayRedBloodAndThrowThePiecesAbout) {
    srand48(11);
    layer->PrepareGameplay(); // the stage picture behind
    Zombie* normal = zombies.Walking(ZOMBIE_TYPE_NORMAL, 3);
    normal->SetPositionX(0.45f * W());
    Zombie* bombie = zombies.Walking(ZOMBIE_TYPE_TOUGH, 7);
    bombie->SetPositionX(0.75f * W());
    Step();
    ZombieExplode* burst = BlowApart(normal, false);
    ZombieExplode* pink = BlowApart(bombie, true);
    player->lives = 1;
    player->TakeDamage();

    Step(7);
    picture.Draw("effects-spray.png");
    const Vec2 at = normal->GetPosition();
    const auto sprayed = Box(at, 120 * Wu());
    ShowBlood(false);
    picture.Draw();
    const auto clean = Box(at, 120 * Wu());
    ShowBlood(true);
    EXPECT_GT(RedPixels(sprayed), RedPixels(clean) + 1500) << "the spray is red and plain to see";

    // The bombie's pieces show their pink: less green than the same pieces untinted.
    int tints = 0;
    for (int i = 0; i <= 5; ++i) {
        engine::Sprite* piece = pink->parts[i]->GetBaseSprite();
        picture.Draw();
        const engine::Color4B tinted = PixelAt(piece->getPosition());
        piece->setColor(engine::kWhite);
        picture.Draw();
        const engine::Color4B white = PixelAt(piece->getPosition());
        piece->setColor(kPinkTint);
        if (white.g < 60) continue; // an outline or a dark patch: nothing to tint
        ++tints;
        EXPECT_LT(tinted.g, white.g * 0.8f) << i;
        EXPECT_GE(tinted.r, white.r * 0.9f) << i;
    }
    EXPECT_GE(tints, 3);

    // Every piece on screen is drawn where it is.
    Step(20);
    picture.Draw("effects-pieces.png");
    int seen = 0;
    for (ZombieExplode* group : {burst, pink})
        for (int i = 0; i <= 5; ++i) {
            engine::Sprite* piece = group->parts[i]->GetBaseSprite();
            const Vec2 p = piece->getPosition();
            if (p.x < 0 || p.y < 0 || p.x >= W() || p.y >= H()) continue;
            ++seen;
            picture.Draw();
            const auto shown = Box(p, 4);
            piece->setVisible(false);
            picture.Draw();
            piece->setVisible(true);
            EXPECT_GT(Changed(shown, Box(p, 4)), 0) << i;
        }
    EXPECT_GE(seen, 6);

    // A second later most drops lie on the ground, red on the earth (the pieces hidden to see them all).
    Step(43);
    PlayerExplode* burstOfPlayer = layer->View().pools.Get<PlayerExplode>().activeList.GetHead()->value;
    ShowParts(burst, false);
    ShowParts(pink, false);
    ShowParts(burstOfPlayer, false);
    picture.Draw("effects-stains.png");
    int stains = 0;
    for (auto it = layer->View().pools.Get<BloodDrop>().activeList.GetHead(); it; it = it->next) {
        if (!it->value->isOnGround) continue;
        ++stains;
        EXPECT_GT(RedPixels(Box(it->value->GetBaseSprite()->getPosition(), 3)), 0)
            << it->value->GetPositionX() << ", " << it->value->GetPositionY();
    }
    EXPECT_GE(stains, 10);
    ShowParts(burst, true);
    ShowParts(pink, true);
    ShowParts(burstOfPlayer, true);

    ASSERT_TRUE(StepUntilAllRest(burst));
    picture.Draw("effects-rest.png");
}

} // namespace
} // namespace gametest
