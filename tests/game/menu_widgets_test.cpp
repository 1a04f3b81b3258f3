/*
 * Covers the two menu widgets: TextButton, with its hit box, placement and random movement, and
 * MenuItem, with its optional label and whole-unit position. The fixture sets the frame size
 * before launching, because the hit boxes are tested in screen pixels that depend on it.
 * TextButton tests hang the label under a bare parent node, call Setup, then use Cleanup to take
 * it off again. MenuItem tests need no parent and look at the item's own label and children.
 */
#include "GameTest.h"

#include "Common/MenuItem.h"
#include "Common/TextButton.h"

#include <cmath>

namespace gametest {
namespace {

// A 1024 x 768 frame: design units are pixels, so hit-box edges are exact.
class MenuWidgetTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        director.setFrameSize(engine::Size(1024, 768));
        Launch();
        parent = engine::Node::create();
        // The node is not part of any scene, so this reference keeps it alive across frames and
        // across the relaunch in one of the tests. TearDown gives it back before the game goes
        // down.
        parent->retain();
    }
    void TearDown() override {
        parent->release();
        GameTest::TearDown();
    }
    TextButton* Button(float scale) {
        TextButton* button = TextButton::create();
        // Position (100, 200) is the centre of the 300 by 80 box, not a corner. SetScale has to
        // come after it here, since the tests expect the box to grow around that centre.
        button->Setup(parent, 3, TextButton::kNoUpdate, 100, 200, 300, 80);
        button->SetScale(scale);
        return button;
    }
    engine::Node* parent = nullptr;
};

TEST_F(MenuWidgetTest, TextButtonHitBoxEdgesCountAndTheBoxScalesWithTheLabel) {
    struct Case {
        float scale;
        engine::Vec2 point;
        bool inside;
    };
    // Scale 1: x -50..250, y 160..240. Scale 1.5: x -125..325, y 140..260.
    const Case cases[] = {
        {1, {-50, 200}, true},     {1, {250, 200}, true},     {1, {100, 160}, true},
        {1, {100, 240}, true},     {1, {-50, 160}, true},     {1, {250.5f, 200}, false},
        {1, {-50.5f, 200}, false}, {1, {100, 240.5f}, false}, {1.5f, {325, 260}, true},
        {1.5f, {-125, 140}, true}, {1.5f, {326, 200}, false}, {1.5f, {100, 139}, false},
    };
    for (const Case& c : cases) {
        TextButton* button = Button(c.scale);
        EXPECT_EQ(button->IsPointInside(c.point), c.inside)
            << c.scale << " at " << c.point.x << "," << c.point.y;
        button->Cleanup();
    }
}

TEST_F(MenuWidgetTest, TextButtonHitBoxIsTheSetUpBoxInScreenPixels) {
    // The frame size changes between two launches so that the game starts with the new factor. The
    // design box x -50..250, y 160..240 then becomes x -100..500, y 320..480 in pixels.
    Shutdown();
    director.setFrameSize(engine::Size(2048, 1536)); // size factor 2
    Launch();
    TextButton* button = Button(1);
    EXPECT_TRUE(button->IsPointInside({-100, 320}));
    EXPECT_TRUE(button->IsPointInside({500, 480}));
    EXPECT_FALSE(button->IsPointInside({250, 200})) << "a design point is not a screen point";
    // The text itself is short; the box is what Setup gave.
    button->SetText("OK");
    EXPECT_TRUE(button->IsPointInside({490, 400}));
    button->Cleanup();
}

TEST_F(MenuWidgetTest, TextButtonSetupPlacesTheLabelAndCleanupTakesItOff) {
    TextButton* button = TextButton::create();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetLabel()->getString(), "TEXT BUTTON");
    button->Setup(parent, 7, 0, 40, 50, 600, 81);
    EXPECT_EQ(button->GetLabel()->getParent(), parent);
    EXPECT_EQ(button->GetLabel()->getZOrder(), 7);
    EXPECT_EQ(button->GetLabel()->getPosition(), engine::Vec2(40, 50));
    EXPECT_EQ(button->GetLabel()->getWidth(), 600);
    // The update priority 0 given to Setup puts the button in the scheduler. Cleanup must undo
    // both the parent link and this entry, or the button would go on being updated after leaving
    // the screen.
    EXPECT_TRUE(director.getScheduler().isScheduled(button));
    EXPECT_EQ(director.getScheduler().getPriority(button), 0);
    button->Cleanup();
    EXPECT_EQ(button->GetLabel()->getParent(), nullptr);
    EXPECT_FALSE(director.getScheduler().isScheduled(button));
}

// Each part moves only when both its interval bounds are set; the jitter never drifts from the centre.
TEST_F(MenuWidgetTest, JitterAndWobbleRunOnlyWhenSetUp) {
    struct Case {
        const char* name;
        bool jitter, wobble;
    };
    for (const Case c :
         {Case{"jitter only", true, false}, Case{"wobble only", false, true}, Case{"both", true, true}}) {
        TextButton* button = TextButton::create();
        button->Setup(parent, 0, 0, 300, 400, 500, 81);
        // The first two numbers bound the interval and the last two the reach, so x stays within
        // 297..303 and y within 398..402.
        if (c.jitter) button->SetupRandomPosition(0.1f, 0.2f, 3, 2);
        if (c.wobble) button->SetupRandomRotation(0.1f, 0.2f, 10, 1);
        bool moved = false, turned = false;
        for (int frame = 0; frame < 120; ++frame) {
            Step();
            const engine::Vec2 p = button->GetLabel()->getPosition();
            const float r = button->GetLabel()->getRotation();
            EXPECT_LE(std::fabs(p.x - 300), 3) << c.name;
            EXPECT_LE(std::fabs(p.y - 400), 2) << c.name;
            // Both flags are sticky: one changed frame out of the 120 is enough, even if the label
            // is back at its start in a later frame.
            moved |= p != engine::Vec2(300, 400);
            turned |= r != 0;
            // Rotation is 0 until the first wobble, which lies outside the allowed 9..11, so the
            // range is checked once the label has turned.
            if (r != 0) {
                EXPECT_LE(std::fabs(r - 10), 1) << c.name;
            }
        }
        EXPECT_EQ(moved, c.jitter) << c.name;
        EXPECT_EQ(turned, c.wobble) << c.name;
        button->Cleanup();
    }
}

TEST_F(MenuWidgetTest, SetLabelScaleCreatesTheLabelEmptyFirst) {
    MenuItem* item =
        MenuItem::create(engine::Sprite::createWithSpriteFrameName("hud_pause.psd"), nullptr, nullptr);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->label, nullptr);
    // An item made without a label has a null label pointer, and this call has to cope with it.
    item->SetLabelVisible(false); // nothing to hide yet
    item->SetLabelScale(0.5f);
    ASSERT_NE(item->label, nullptr);
    EXPECT_EQ(item->label->getString(), "empty");
    EXPECT_TRUE(item->label->isVisible());
    EXPECT_EQ(item->label->getScale(), 0.5f);
    EXPECT_EQ(item->label->getParent(), item);
    EXPECT_EQ(item->label->getZOrder(), 1);
    // A label already exists, so the text changes in place and the font name goes unused. That is
    // why the scale of 0.5 survives.
    item->SetLabelText("PLAY", "ignored.fnt");
    EXPECT_EQ(item->label->getString(), "PLAY");
    EXPECT_EQ(item->label->getScale(), 0.5f) << "re-texted, not replaced";
}

TEST_F(MenuWidgetTest, LabelSitsOnTheItemCentreInWholeUnitsAndIsReplacedByANewOne) {
    engine::Node* picture = engine::Node::create();
    picture->setContentSize(engine::Size(101, 47));
    MenuItem* item = MenuItem::create(picture, nullptr, [](engine::Ref*) {});
    engine::LabelBMFont* first = item->CreateLabelBMFont("ONE", "font.fnt");
    // Half of 101 by 47 is (50.5, 23.5), and the fractions are dropped to give (50, 23).
    EXPECT_EQ(first->getPosition(), engine::Vec2(50, 23));
    engine::LabelBMFont* second = item->CreateLabelBMFont("TWO", "font.fnt");
    EXPECT_EQ(item->label, second);
    EXPECT_EQ(first->getParent(), nullptr);
    // The old label has to leave the item as the new one comes in; otherwise there would be three
    // children and two texts drawn over each other.
    EXPECT_EQ(item->getChildren().size(), 2u) << "the picture and one label";
    item->SetLabelVisible(false);
    EXPECT_FALSE(second->isVisible());
}

TEST_F(MenuWidgetTest, ItemPositionIsCutTowardZero) {
    MenuItem* item = MenuItem::create(nullptr, nullptr, nullptr, nullptr);
    // Cutting differs from rounding down below zero: -3.7 becomes -3, where a floor would give -4.
    // The second call checks the overload with two floats, where -0.5 becomes 0.
    item->setPosition(engine::Vec2(10.9f, -3.7f));
    EXPECT_EQ(item->getPosition(), engine::Vec2(10, -3));
    item->setPosition(-0.5f, 99.99f);
    EXPECT_EQ(item->getPosition(), engine::Vec2(0, 99));
}

} // namespace
} // namespace gametest
