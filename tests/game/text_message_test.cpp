/*
 * Follows a floating text message from creation through fade, drift and end to its reuse. The
 * fixture launches the game and takes the UI layer as parent, then the tests either call update
 * with chosen times or step the whole frame loop. A message that ends moves from the manager's
 * active list to its free list, so the lengths of the two lists are checked along with the label.
 */
#include "GameTest.h"

#include "Common/GameScene.h"
#include "Common/TextMessage.h"

namespace gametest {
namespace {

class TextMessageTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Launch();
        parent = manager()->GetGameScene()->getChildByTag(GAME_LAYER_UI);
    }
    // The life of 1.5 seconds is the figure that the fade and ending tests count from.
    TextMessage* Bonus(const char* text = "MULTI KILL") {
        return manager()->CreateTextMessage(text, engine::Vec2(300, 400), 1.5f, parent, 86);
    }
    int ActiveCount() { return Count(manager()->GetActiveTextMessages()); }
    int FreeCount() { return Count(manager()->GetFreeTextMessages()); }
    static int Count(const List<TextMessage*>& list) {
        int n = 0;
        for (auto it = list.GetHead(); it; it = it->next)
            ++n;
        return n;
    }
    engine::Node* parent = nullptr;
};

TEST_F(TextMessageTest, SetupShowsTheTextOnItsParent) {
    TextMessage* m = Bonus();
    engine::LabelBMFont* label = m->GetLabel();
    EXPECT_EQ(label->getString(), "MULTI KILL");
    EXPECT_EQ(label->getParent(), parent);
    EXPECT_EQ(label->getZOrder(), 86);
    EXPECT_EQ(label->getPosition(), engine::Vec2(300, 400));
    EXPECT_EQ(label->getOpacity(), 255);
    EXPECT_FLOAT_EQ(label->getScale(), 1.0f);
    EXPECT_EQ(ActiveCount(), 1);
    EXPECT_TRUE(director.getScheduler().isScheduled(m));
}

// The fade runs from 1.0 to the end at 1.5, so at 1.25 half is left and 255 x 0.5 is cut to 127.
// With a peak of 0.5 it is 63.75, cut to 63. One second of drift at 55 lifts y from 400 to 455.
TEST_F(TextMessageTest, FadesLinearlyFromItsStartAndDriftsWhileItLives) {
    TextMessage* m = Bonus();
    m->SetFadeOutStartTime(1.0f);
    m->SetMoveParams(55, engine::Vec2(0, 1));
    m->update(1.0f);
    EXPECT_EQ(m->GetLabel()->getOpacity(), 255);
    EXPECT_FLOAT_EQ(m->GetLabel()->getPositionY(), 455);
    m->update(0.25f);
    EXPECT_EQ(m->GetLabel()->getOpacity(), 127) << "half way through the fade";
    m->SetOpacity(0.5f);
    // An update of zero seconds recomputes the opacity without moving the clock.
    m->update(0.0f);
    EXPECT_EQ(m->GetLabel()->getOpacity(), 63) << "the fade scales the peak opacity";
}

TEST_F(TextMessageTest, WithoutAFadeStartItStaysOpaqueUntilItEnds) {
    TextMessage* m = Bonus();
    m->update(1.49f);
    EXPECT_EQ(m->GetLabel()->getOpacity(), 255);
    EXPECT_EQ(ActiveCount(), 1);
    m->update(0.01f);
    EXPECT_EQ(ActiveCount(), 0);
    EXPECT_EQ(FreeCount(), 1);
    EXPECT_EQ(m->GetLabel()->getParent(), nullptr);
    EXPECT_FALSE(director.getScheduler().isScheduled(m));
}

TEST_F(TextMessageTest, EndsByItselfThroughTheFrameLoop) {
    Bonus();
    // The end has to fall on step 90 or 91, which leaves one step for rounding in the summed frame
    // times.
    Step(89);
    EXPECT_EQ(ActiveCount(), 1);
    Step(2);
    EXPECT_EQ(ActiveCount(), 0);
}

TEST_F(TextMessageTest, ALifeOfZeroEndsOnTheFirstUpdateUnfadedAndUnmoved) {
    TextMessage* m = manager()->CreateTextMessage("X", engine::Vec2(10, 10), 0, parent, 86);
    // A drift applied in the ending update would put x at 20 after 0.1 seconds.
    m->SetMoveParams(100, engine::Vec2(1, 0));
    m->update(0.1f);
    EXPECT_EQ(ActiveCount(), 0);
    EXPECT_EQ(m->GetLabel()->getPosition(), engine::Vec2(10, 10));
    EXPECT_EQ(m->GetLabel()->getOpacity(), 255);
}

// The free list works as a stack: a is freed after b, so a comes back first and b stays behind.
// Scale and text are set afresh while the colour survives: 0.8 and 0.1 of 255 are cut to 204 and
// 25.
TEST_F(TextMessageTest, ReuseTakesTheLastFreedMessageAndKeepsItsColour) {
    TextMessage* a = Bonus("A");
    TextMessage* b = Bonus("B");
    a->SetColor(0.8f, 1.0f, 0.1f);
    a->SetScale(1.1f);
    engine::LabelBMFont* labelA = a->GetLabel();
    manager()->FreeTextMessage(b);
    manager()->FreeTextMessage(a);
    TextMessage* again = Bonus("C");
    EXPECT_EQ(again, a);
    EXPECT_EQ(again->GetLabel(), labelA);
    EXPECT_EQ(again->GetLabel()->getColor(), (engine::Color3B{204, 255, 25}));
    EXPECT_FLOAT_EQ(again->GetLabel()->getScale(), 1.0f);
    EXPECT_EQ(again->GetLabel()->getString(), "C");
    EXPECT_EQ(FreeCount(), 1);
}

TEST_F(TextMessageTest, ClampsItsSettings) {
    TextMessage* m = Bonus();
    m->SetColor(-1.0f, 2.0f, 0.5f);
    EXPECT_EQ(m->GetLabel()->getColor(), (engine::Color3B{0, 255, 127}));
    // The setter reaches the label at once, with no update in between.
    m->SetOpacity(3.0f);
    EXPECT_EQ(m->GetLabel()->getOpacity(), 255);
    m->SetOpacity(-1.0f);
    EXPECT_EQ(m->GetLabel()->getOpacity(), 0);
    m->SetFadeOutStartTime(5.0f); // past the end: no fade at all
    m->SetOpacity(1.0f);
    m->update(1.4f);
    EXPECT_EQ(m->GetLabel()->getOpacity(), 255);
}

TEST_F(TextMessageTest, FreeAllDetachesEveryMessageFromTheBack) {
    TextMessage* first = Bonus("A");
    Bonus("B");
    Bonus("C");
    manager()->FreeAllTextMessages();
    EXPECT_EQ(ActiveCount(), 0);
    EXPECT_EQ(FreeCount(), 3);
    for (auto it = manager()->GetFreeTextMessages().GetHead(); it; it = it->next) {
        EXPECT_EQ(it->value->GetLabel()->getParent(), nullptr);
        EXPECT_FALSE(director.getScheduler().isScheduled(it->value));
    }
    EXPECT_EQ(Bonus("D"), first) << "freed last, so reused first";
}

} // namespace
} // namespace gametest
