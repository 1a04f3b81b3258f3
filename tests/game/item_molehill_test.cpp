// Items flying their arc, fading when collected and lost past the left edge; molehills popping, standing
// and fading; both frozen while the game is paused.
#include "PlayFixture.h"

#include "Game/objects/Item.h"
#include "Game/objects/Molehill.h"
#include "engine/scene/Sprite.h"

#include <functional>
#include <vector>

namespace gametest {
namespace {

using engine::Vec2;

// An item or molehill counts as retired once it has left its pool's active list. The pool keeps
// the object, so the cases go on reading its position and flags through the old pointer after
// that.
class ItemMolehillTest : public PlayFixture {
protected:
    template <class T> static int Free(const ObjectPool<T>& pool) { return CountObjects(pool.freeList); }
    float W() const { return manager()->GetDesignScreenWidth(); }
    bool IsActive(Item* item) const {
        for (auto* node = layer->View().pools.Get<Item>().activeList.GetHead(); node; node = node->next)
            if (node->value == item) return true;
        return false;
    }
    // Game time until the object has retired, stepping at `fps`; -1 after `limit` seconds.
    float LifeAt(float fps, const std::function<bool()>& retired, float limit = 12) {
        // The step's time is added before the question, so the answer includes the step that
        // retired the object. The predicate runs once per step, which lets a caller use it as a
        // probe of every frame.
        for (float lived = 0; lived < limit;) {
            director.step(1 / fps);
            lived += 1 / fps;
            if (retired()) return lived;
        }
        return -1;
    }
};

// In just beyond the right edge at 380 wu, up to 530 wu half way across, down again as it leaves.
TEST_F(ItemMolehillTest, AnItemSailsItsHalfSineArcTurningSlowly) {
    for (int kind : {ITEM_LIFE, ITEM_BONUS_POINTS4, ITEM_GRENADE}) {
        layer->FreeAllObjects();
        Item* item = layer->CreateItem(kind);
        const float wu = Wu(), width = item->GetSizeX();
        EXPECT_TRUE(item->IsFrameDisplayed(Item::GetFrameName(kind))) << kind;
        EXPECT_GT(width, 0) << kind;
        // The centre starts a whole width beyond the right edge and the path ends a whole width
        // beyond the left one, which makes it W + 2 * width long.
        EXPECT_EQ(item->GetPosition(), Vec2(W() + width, 380 * wu));
        EXPECT_FLOAT_EQ(item->pathLength, W() + 2 * width);
        EXPECT_EQ(item->GetBaseSprite()->getZOrder(), 1);
        EXPECT_EQ(item->GetBaseSprite()->getScale(), wu);
        EXPECT_EQ(item->GetCollisionShapeType(), COLLISION_SHAPE_CIRCLE);
        EXPECT_FLOAT_EQ(item->GetCollisionRadius(), width / 2);
        EXPECT_LE(item->rotationSpeed, -25);
        EXPECT_GT(item->rotationSpeed, -50);

        float highest = 0, xAtHighest = 0, lastX = item->GetPositionX();
        for (int frame = 0; IsActive(item); ++frame) {
            ASSERT_LT(frame, 600) << kind << ": still flying after 10 s";
            const float rotation = item->GetRotation();
            Step();
            // A step may retire the item. Its last position is then past the edge and is left to
            // the checks after the loop.
            if (!IsActive(item)) break;
            const Vec2 p = item->GetPosition();
            EXPECT_NEAR(p.x, item->startPosition.x - item->distanceTravelled, 1e-3);
            EXPECT_LT(p.x, lastX);
            EXPECT_GE(p.y, 380 * wu - 1e-3);
            EXPECT_LE(p.y, 530 * wu + 1e-3);
            EXPECT_NE(item->GetRotation(), rotation);
            if (p.y > highest) {
                highest = p.y;
                xAtHighest = p.x;
            }
            lastX = p.x;
        }
        // Half way along the path x is W + width - (W + 2 * width) / 2 = W / 2, and the arc peaks
        // there. Frames sample the curve and may miss the very top, hence the half unit of slack
        // in height and one frame of flight in x.
        EXPECT_NEAR(highest, 530 * wu, 0.5f) << kind;
        EXPECT_NEAR(xAtHighest, W() / 2, item->flightSpeed / 60) << kind;
        EXPECT_GE(lastX + width / 2, 0) << kind << ": in play while a part of it shows";
        EXPECT_LT(item->GetPositionX() + width / 2, 0) << kind << ": gone once wholly past the left edge";
        EXPECT_EQ(Free(layer->View().pools.Get<Item>()), 1) << kind;
        EXPECT_TRUE(item->isLost) << kind;
    }
}

// Only life and shell items speed up with the wave, and never beyond 1000 wu/s.
TEST_F(ItemMolehillTest, FlightSpeedByKindAndWave) {
    struct Case {
        int kind, wave;
        float speed; // wu/s
    };
    // Life and shell items fly at 750 plus 20 per wave: wave 12 gives 990, and wave 13 would give
    // 1010 but is held at 1000. The cap is not for bonus items, as ITEM_BONUS_POINTS4 flies at
    // 1300 in wave 1 and wave 30 alike.
    const Case cases[] = {
        {ITEM_LIFE, 0, 750},
        {ITEM_LIFE, 1, 770},
        {ITEM_LIFE, 12, 990},
        {ITEM_LIFE, 13, 1000},
        {ITEM_LIFE, 40, 1000},
        {ITEM_BULLET, 5, 850},
        {ITEM_BULLET, 13, 1000},
        {ITEM_BONUS_POINTS1, 1, 1000},
        {ITEM_BONUS_POINTS1, 30, 1000},
        {ITEM_BONUS_POINTS2, 1, 1100},
        {ITEM_BONUS_POINTS3, 1, 1200},
        {ITEM_BONUS_POINTS4, 1, 1300},
        {ITEM_BONUS_POINTS4, 30, 1300},
        {ITEM_GRENADE, 1, 800},
        {ITEM_GRENADE, 30, 800},
    };
    for (const Case& c : cases) {
        Arrange().Wave(c.wave);
        Item* item = layer->CreateItem(c.kind);
        EXPECT_FLOAT_EQ(item->flightSpeed, c.speed * Wu()) << c.kind << " wave " << c.wave;
        const float x = item->GetPositionX();
        Step();
        // One step is a sixtieth of a second: at 750 wu/s the item moves 12.5 wu.
        EXPECT_NEAR(x - item->GetPositionX(), c.speed * Wu() / 60, 1e-2) << c.kind << " wave " << c.wave;
        layer->ReleaseItem(item);
    }
}

// Collected: it stays where it was hit, stops turning, shrinks as it fades and is gone within half a second.
TEST_F(ItemMolehillTest, ACollectedItemFadesAwayAndComesBackFresh) {
    Item* item = layer->CreateItem(ITEM_BONUS_POINTS2);
    Step(20);
    item->FadeOut();
    EXPECT_TRUE(item->isFadingOut);
    EXPECT_EQ(item->rotationSpeed, 0);
    const Vec2 at = item->GetPosition();
    const float rotation = item->GetRotation(), wu = Wu();
    int lastOpacity = 255, frames = 0;
    while (IsActive(item) && frames < 60) {
        Step();
        ++frames;
        if (!IsActive(item)) break;
        const int opacity = item->GetBaseSprite()->getOpacity();
        EXPECT_LT(opacity, lastOpacity);
        const float a = item->GetBaseSprite()->getScale() / wu;
        // Opacity is the scale fraction times 255, rounded down, so the fraction lies between this
        // opacity and the next one up. At a fraction of 0.5 the opacity is 127, and 127 / 255 =
        // 0.498 <= 0.5 < 128 / 255 = 0.502.
        EXPECT_GE(a, opacity / 255.0f);
        EXPECT_LT(a, (opacity + 1) / 255.0f);
        EXPECT_EQ(item->GetPosition(), at);
        EXPECT_EQ(item->GetRotation(), rotation);
        lastOpacity = opacity;
    }
    // At 60 steps a second this allows 27 to 30 steps, the one that retires the item included.
    EXPECT_GE(frames / 60.0f, 0.45f);
    EXPECT_LE(frames / 60.0f, 0.5f);
    EXPECT_EQ(Free(layer->View().pools.Get<Item>()), 1);
    EXPECT_EQ(Active(layer->View().pools.Get<Item>()), 0);
    EXPECT_FALSE(item->isLost);

    // The faded object is the next one taken: whole, opaque, turning and at the start of its path.
    Arrange().Wave(2);
    Item* again = layer->CreateItem(ITEM_LIFE);
    // The rest proves a reset only if this is the very object that faded; a new one would pass
    // with its initial values.
    ASSERT_EQ(again, item);
    EXPECT_FALSE(again->isFadingOut);
    EXPECT_EQ(again->GetBaseSprite()->getOpacity(), 255);
    EXPECT_EQ(again->GetBaseSprite()->getScale(), wu);
    EXPECT_LT(again->rotationSpeed, 0);
    EXPECT_EQ(again->distanceTravelled, 0);
    EXPECT_FLOAT_EQ(again->flightSpeed, 790 * wu);
    EXPECT_TRUE(again->IsFrameDisplayed("item_life.psd"));
    // The start depends on the width of the new picture, not on that of the bonus item shown
    // before.
    EXPECT_FLOAT_EQ(again->startPosition.x, W() + again->GetSizeX());
}

// Nothing reports the ending; the item itself tells whether it flew off unshot.
TEST_F(ItemMolehillTest, OnlyAnItemThatFliesOffUnshotIsLost) {
    struct Case {
        const char* ending;
        std::function<void(Item*)> end;
        bool lost;
    };
    // The flown-off item comes first and leaves its flag set on the pooled object. The later
    // endings expect false from that same object, so they also show that the flag is cleared for
    // its next use.
    const Case cases[] = {
        {"flown off", [&](Item*) { StepSeconds(3); }, true},
        {"collected",
         [&](Item* item) {
             item->FadeOut();
             StepSeconds(1);
         },
         false},
        {"collected at the left edge",
         [&](Item* item) {
             // With its centre just short of the edge the item still shows about half of itself,
             // so it is in play; FadeOut stops its flight before it can cross.
             StepUntil([&] { return item->GetPositionX() < 2; }, 300);
             item->FadeOut();
             StepSeconds(1);
         },
         false},
        {"swept up by a new game", [&](Item*) { layer->FreeAllObjects(); }, false},
    };
    for (const Case& c : cases) {
        const int lives = player->lives;
        Item* item = layer->CreateItem(ITEM_LIFE);
        Step(5);
        c.end(item);
        EXPECT_EQ(Active(layer->View().pools.Get<Item>()), 0) << c.ending;
        EXPECT_EQ(item->isLost, c.lost) << c.ending;
        EXPECT_EQ(player->lives, lives) << "an item gives nothing by itself";
    }
}

// 0.2 s up, 7 s standing, about a second fading, whatever the frame rate.
TEST_F(ItemMolehillTest, AMolehillPopsUpStandsAndFadesInAboutEightSeconds) {
    for (float fps : {60.0f, 30.0f, 24.0f}) {
        Molehill* hill = layer->CreateMolehill(400, 200, 3);
        EXPECT_EQ(hill->GetBaseSprite()->getZOrder(), 73 - 21 + 5);
        EXPECT_EQ(hill->GetBaseSprite()->getAnchorPoint(), Vec2(0.5f, 0.55f));
        EXPECT_EQ(hill->GetBaseSprite()->getScale(), 0);
        EXPECT_EQ(hill->GetCollisionShapeType(), COLLISION_SHAPE_NONE);
        int frames = 0, grownAt = 0;
        bool fullSize = false, opaqueWhileStanding = true;
        const float lived = LifeAt(fps, [&] {
            ++frames;
            if (!grownAt && hill->growth == 1) {
                grownAt = frames;
                fullSize = hill->GetBaseSprite()->getScale() == Wu();
            }
            // The fade may begin only once lifeTime has run out.
            if (hill->lifeTime > 0 && hill->GetBaseSprite()->getOpacity() != 255) opaqueWhileStanding = false;
            return Active(layer->View().pools.Get<Molehill>()) == 0;
        });
        EXPECT_TRUE(fullSize) << fps;
        // Growth of 0.2 s takes 12 steps at 60 fps, 6 at 30 and 4.8, rounded to 5, at 24. One more
        // step is allowed for rounding in the summed time.
        EXPECT_GE(grownAt, int(0.2f * fps + 0.5f)) << fps;
        EXPECT_LE(grownAt, int(0.2f * fps + 0.5f) + 1) << fps;
        EXPECT_TRUE(opaqueWhileStanding) << fps;
        EXPECT_GE(lived, 8.0f) << fps;
        // 0.2 + 7 + 1 = 8.2 s, with two frames to spare: about 8.28 s at 24 fps.
        EXPECT_LE(lived, 8.2f + 2 / fps) << fps;
        EXPECT_EQ(hill->GetPosition(), Vec2(400, 200));
    }
    EXPECT_EQ(Free(layer->View().pools.Get<Molehill>()), 1) << "one molehill, reused";
}

TEST_F(ItemMolehillTest, PauseFreezesItemsAndMolehills) {
    // 15 steps are 0.25 s, past the 0.2 s of popping up, so this hill stands. The growing one
    // below gets 5 steps, about 0.08 s, and is caught on its way up.
    Molehill* standing = layer->CreateMolehill(600, 150, 5);
    Step(15);
    ASSERT_EQ(standing->growth, 1);
    Item* flying = layer->CreateItem(ITEM_LIFE);
    Item* fading = layer->CreateItem(ITEM_GRENADE);
    Molehill* growing = layer->CreateMolehill(300, 150, 0);
    Step(3);
    fading->FadeOut();
    Step(2);
    auto snapshot = [&] {
        return std::vector<float>{flying->distanceTravelled, flying->GetPositionX(),
                                  flying->GetRotation(),     float(fading->GetBaseSprite()->getOpacity()),
                                  growing->growth,           growing->GetBaseSprite()->getScale(),
                                  standing->lifeTime};
    };
    const std::vector<float> before = snapshot();
    layer->ShowHouseAd();
    ASSERT_TRUE(layer->IsGamePaused());
    // Longer than the flight, the fade and a hill's whole life, so an object whose clock kept
    // running would be gone by now.
    StepSeconds(10);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(Active(layer->View().pools.Get<Item>()), 2);
    EXPECT_EQ(Active(layer->View().pools.Get<Molehill>()), 2);

    manager()->OnCloseHouseAd();
    Step();
    const std::vector<float> after = snapshot();
    // A single step has to move each value; one that stayed frozen is named by its index in the
    // snapshot.
    for (size_t i = 0; i < after.size(); ++i)
        EXPECT_NE(after[i], before[i]) << "value " << i << " moves on after the pause";
}

} // namespace
} // namespace gametest
