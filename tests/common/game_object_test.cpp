// The game object base without a game running: the clamped update, spin, trash rules and collisions.
#include "Common/GameObject.h"

#include "GameSheets.h"
#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>

using engine::Vec2;

namespace {

// Records the delta and the number of ticks that update hands down, while keepTicking lets a test
// end the object from inside its tick. The base Tick still runs, so its own behaviour is what gets
// tested.
class Probe : public GameObject {
public:
    static Probe* create() { return engine::createAutoreleased<Probe>(); }
    bool Tick(float dt) override {
        lastDt = dt;
        ++ticks;
        // The base call stands first: with the operands swapped, keepTicking = false would
        // short-circuit past it and the frame's base work would be lost.
        return GameObject::Tick(dt) && keepTicking;
    }
    void UseSprite(engine::Sprite* sprite) { SetBaseSprite(sprite); }
    float lastDt = -1;
    int ticks = 0;
    bool keepTicking = true;
};

class GameObjectTest : public ::testing::Test {
protected:
    // Runs after every test, including those that never call LoadGameSheets, so unloading must
    // also work with nothing loaded.
    void TearDown() override {
        engine::Director::instance().end();
        UnloadGameSheets();
    }

    Probe* circle(Vec2 at, float r) {
        Probe* o = Probe::create();
        o->SetPosition(at);
        o->collisionShapeType = COLLISION_SHAPE_CIRCLE;
        o->collisionRadius = r;
        return o;
    }
    Probe* rect(Vec2 at, float w, float h) {
        Probe* o = Probe::create();
        o->SetPosition(at);
        o->collisionShapeType = COLLISION_SHAPE_RECT;
        o->collisionWidth = w;
        o->collisionHeight = h;
        return o;
    }
    Probe* polygon(Vec2 at, std::vector<Vec2> points) {
        Probe* o = Probe::create();
        o->SetPosition(at);
        o->collisionShapeType = COLLISION_SHAPE_POLYGON;
        o->polygonPoints = std::move(points);
        // The points were set after SetPosition, so the moved polygon has to be worked out again
        // from both.
        o->OnPositionUpdated();
        return o;
    }
};

// Corners relative to the object's position: placed at (200, 200) the square covers 150 to 250 on
// both axes.
const std::vector<Vec2> kSquare{{-50, -50}, {50, -50}, {50, 50}, {-50, 50}};

TEST_F(GameObjectTest, LongFrameAdvancesByAtMostFiftyMilliseconds) {
    Probe* o = Probe::create();
    o->rotationSpeed = 100;
    // 0.2 s is cut to 0.05 s before Tick sees it, and 100 degrees per second over 0.05 s gives the
    // 5 degrees below. The 0.01 s frame is under the limit and passes unchanged.
    o->update(0.2f);
    EXPECT_FLOAT_EQ(o->lastDt, 0.05f);
    EXPECT_FLOAT_EQ(o->GetRotation(), 5.0f);
    o->update(0.01f);
    EXPECT_FLOAT_EQ(o->lastDt, 0.01f);
}

TEST_F(GameObjectTest, SpinWrapsIntoAFullTurn) {
    struct Case {
        float start, speed, expected;
    };
    // A speed of 20 turns by 20 * 0.05 = 1 degree. 359.5 + 1 = 360.5 wraps to 0.5, 0.5 - 1 = -0.5
    // wraps to 359.5, and exactly 360 becomes 0, so the range holds 0 but not 360.
    for (const Case& k :
         {Case{359.5f, 20, 0.5f}, Case{359, 20, 0}, Case{0.5f, -20, 359.5f}, Case{10, 20, 11}}) {
        Probe* o = Probe::create();
        o->SetRotation(k.start);
        o->rotationSpeed = k.speed;
        o->Tick(0.05f);
        EXPECT_NEAR(o->GetRotation(), k.expected, 1e-4) << k.start << " + " << k.speed;
    }
}

TEST_F(GameObjectTest, SpriteSitsOnWholeUnitsWhilePositionKeepsItsFraction) {
    LoadGameSheets();
    Probe* o = Probe::create();
    o->UseSprite(engine::Sprite::createWithSpriteFrameName("bullet.psd"));
    o->SetPosition({10.75f, -3.5f});
    o->SetSpriteRelativePosition({2, 0});
    EXPECT_EQ(o->GetBaseSprite()->getPosition(), Vec2(12, -3)); // cut toward zero
    o->SetPositionX(12.25f);
    EXPECT_EQ(o->GetPosition(), Vec2(12.25f, -3.5f));
    // SetPosition saved the starting y of 0, and SetPositionX then replaces only the saved x with
    // 10.75.
    EXPECT_EQ(o->GetOldPosition(), Vec2(10.75f, 0)); // a one-axis move saves only its axis

    // Sizes and the centre come from the sprite's untrimmed frame and its anchor.
    const engine::Size frame = o->GetBaseSprite()->getContentSize();
    o->GetBaseSprite()->setScale(2);
    o->GetBaseSprite()->setAnchorPoint({0, 0});
    EXPECT_FLOAT_EQ(o->GetSizeX(), frame.width * 2);
    // With the anchor in the lower left corner the position is that corner, so the centre lies
    // half the scaled size away: half of frame * 2 is one whole frame on each axis.
    EXPECT_EQ(o->GetSpriteCenteredPosition(), Vec2(12.25f + frame.width, -3.5f + frame.height));
    EXPECT_FLOAT_EQ(o->GetFootPositionY(), -3.5f);
    EXPECT_TRUE(o->IsFrameDisplayed("bullet.psd"));
    EXPECT_FALSE(o->IsFrameDisplayed("grenade.psd"));
    EXPECT_FALSE(o->IsFrameDisplayed("no_such_frame.psd"));
    EXPECT_EQ(o->GetSpriteAnimCurrentFrame(o->GetBaseSprite(), 0), -1); // no animation runs
}

TEST_F(GameObjectTest, TrashRules) {
    struct Case {
        const char* name;
        float x;
        float margin;
        bool keepTicking;
        bool removeRequested;
        bool trashed;
        int ticks;
    };
    // The probes have no sprite and so no width, which makes x the right edge: -1 is out with
    // margin 0 but still in with margin 2.
    const Case cases[] = {
        {"right edge 1 left of the screen, no margin", -1, 0, true, false, true, 1},
        {"right edge 1 left of the screen, margin 2", -1, 2, true, false, false, 1},
        {"on screen", 100, 0, true, false, false, 1},
        {"tick reports the end", 100, 0, false, false, true, 1},
        {"removal requested: no tick", 100, 0, true, true, true, 0},
    };
    for (const Case& k : cases) {
        Probe* o = Probe::create();
        o->Setup(nullptr, GameObject::kNoUpdate);
        o->SetPosition({k.x, 100});
        o->leftScreenMargin = k.margin;
        o->keepTicking = k.keepTicking;
        o->removeRequested = k.removeRequested;
        // A requested removal is seen before Tick, which is why that case ends with 0 ticks; the
        // other ways into the trash still cost one.
        o->update(1.0f / 60);
        EXPECT_EQ(o->inTrash, k.trashed) << k.name;
        EXPECT_EQ(o->ticks, k.ticks) << k.name;
    }
}

TEST_F(GameObjectTest, SetupSchedulesUnlessAskedNotTo) {
    auto& scheduler = engine::Director::instance().getScheduler();
    Probe* o = Probe::create();
    o->Setup(nullptr, -2);
    EXPECT_TRUE(scheduler.isScheduled(o));
    EXPECT_EQ(scheduler.getPriority(o), -2);
    EXPECT_FALSE(o->inTrash);
    // The same object can be set up again after Cleanup.
    o->Cleanup();
    EXPECT_FALSE(scheduler.isScheduled(o));
    o->Setup(nullptr, GameObject::kNoUpdate);
    EXPECT_FALSE(scheduler.isScheduled(o));
}

TEST_F(GameObjectTest, CollisionPairs) {
    struct Case {
        const char* name;
        Probe* a;
        Probe* b;
        bool hit;
    };
    // Rects are centred on their position, so 100 wide at 0 ends at 50: a circle of radius 10 at
    // 60 is exactly 10 away and misses, at 59 it hits. Circles 25 apart with radii 10 + 15 do hit.
    // The small circle inside the polygon crosses none of its edges, so an edge test alone would
    // miss it.
    const Case cases[] = {
        {"touching circles", circle({0, 0}, 10), circle({25, 0}, 15), true},
        {"apart circles", circle({0, 0}, 10), circle({25.1f, 0}, 15), false},
        {"circle exactly r from a rect", circle({60, 0}, 10), rect({0, 0}, 100, 100), false},
        {"circle overlapping a rect", circle({59, 0}, 10), rect({0, 0}, 100, 100), true},
        {"rect against circle", rect({0, 0}, 100, 100), circle({59, 0}, 10), true},
        {"rects sharing an edge", rect({0, 0}, 10, 10), rect({10, 0}, 10, 10), true},
        {"rects apart", rect({0, 0}, 10, 10), rect({10.5f, 0}, 10, 10), false},
        {"circle inside a polygon", circle({200, 200}, 5), polygon({200, 200}, kSquare), true},
        {"polygon around a circle", polygon({200, 200}, kSquare), circle({200, 200}, 5), true},
        {"circle across a polygon edge", circle({255, 200}, 10), polygon({200, 200}, kSquare), true},
        {"circle beside a polygon", circle({265, 200}, 10), polygon({200, 200}, kSquare), false},
        {"rect against polygon", rect({200, 200}, 300, 300), polygon({200, 200}, kSquare), false},
        {"polygon against polygon", polygon({200, 200}, kSquare), polygon({200, 200}, kSquare), false},
        {"no shape", Probe::create(), circle({0, 0}, 10), false},
    };
    for (const Case& k : cases)
        EXPECT_EQ(k.a->IsCollidingWith(k.b), k.hit) << k.name;
}

TEST_F(GameObjectTest, FlagsSwitchCollisionsOff) {
    Probe* a = circle({0, 0}, 10);
    Probe* b = circle({5, 0}, 10);
    ASSERT_TRUE(a->IsCollidingWith(b));
    b->ignoreCollision = true;
    EXPECT_FALSE(a->IsCollidingWith(b));
    b->ignoreCollision = false;
    // ignoreCollision is reset first, or it would hide the effect of this flag, which counts on
    // either side of the call.
    a->removeRequested = true;
    EXPECT_FALSE(a->IsCollidingWith(b));
    EXPECT_FALSE(b->IsCollidingWith(a));
}

TEST_F(GameObjectTest, CollisionRectAndPolygonFollowThePosition) {
    Probe* c = circle({10, 20}, 5);
    c->collisionCenterDelta = {1, 2};
    // Centre (10 + 1, 20 + 2) = (11, 22), less the radius 5, gives the corner (6, 17); the size is
    // the diameter.
    EXPECT_EQ(c->GetCollisionRect(), engine::Rect(6, 17, 10, 10));
    Probe* p = polygon({0, 0}, {{0, 0}, {10, 0}, {0, 10}});
    p->SetPosition({100, 50});
    p->SetRotation(90); // the polygon is only translated
    const std::vector<Vec2> expected{{100, 50}, {110, 50}, {100, 60}};
    EXPECT_EQ(p->GetCollisionPolygon(), expected);
    EXPECT_EQ(Probe::create()->GetCollisionRect(), engine::Rect());
}

} // namespace
