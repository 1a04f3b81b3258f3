// The HUD on a started stage: where its widgets sit, and what the per-frame refresh shows.
#include "StageFixture.h"

#include "Common/GameScene.h"
#include "Common/TextButton.h"
#include "engine/scene/LabelBMFont.h"

#include <algorithm>

namespace gametest {
namespace {

class PlayHudTest : public StageFixture {};

TEST_F(PlayHudTest, WidgetsSitOnTheirLayersInBuildOrder) {
    StartStage(1);
    engine::Node* ui = layer->View().hud.uiLayer;
    // Pins that the HUD's overlays hang on the scene's own UI layer; the parent and order checks
    // below all build on this node.
    ASSERT_EQ(ui, manager()->GetGameScene()->getChildByTag(GAME_LAYER_UI));
    struct Row {
        engine::Node* node;
        engine::Node* parent;
        int z;
    };
    // Widgets seen during play belong to the play layer, at z 0, 87 or 88. Overlays belong to the
    // UI layer, where the dimming sits at 89, so labels at 90 stay bright above it.
    const Row rows[] = {
        {layer->View().hud.background, layer, 0},          {layer->View().hud.pauseButton, layer, 87},
        {layer->View().hud.bulletSlotIcons[9], layer, 87}, {layer->View().hud.lifeIcons[4], layer, 87},
        {layer->View().hud.scoreIcon, layer, 87},          {layer->View().hud.scoreLabel, layer, 88},
        {layer->View().hud.bestLabel, layer, 88},          {layer->View().hud.grenadeCountLabel, layer, 87},
        {layer->View().hud.messageLabel, layer, 87},       {layer->View().hud.dimOverlay, ui, 89},
        {layer->View().hud.pausedLabel, ui, 90},           {layer->View().hud.quitButton->GetLabel(), ui, 90},
        {layer->View().hud.tutorialGrenade, ui, 90},       {layer->View().hud.statNameLabels[9], ui, 90},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.node->getParent(), r.parent);
        EXPECT_EQ(r.node->getZOrder(), r.z);
    }
    // Among the overlays of z 90 the menu buttons come before "PAUSED", the statistics last.
    const auto& children = ui->getChildren();
    // Siblings with equal z are drawn in the order of the child list, so the position in that list
    // decides which one is on top. A node that isn't a child gets children.size(), one past the
    // last index.
    auto index = [&](engine::Node* n) {
        return std::find(children.begin(), children.end(), n) - children.begin();
    };
    EXPECT_LT(index(layer->View().hud.quitButton->GetLabel()), index(layer->View().hud.pausedLabel));
    EXPECT_LT(index(layer->View().hud.pausedLabel), index(layer->View().hud.tutorialAmmo));
    EXPECT_LT(index(layer->View().hud.statValueLabels[9]), index(layer->View().hud.statNameLabels[0]));

    // The width depends on the screen while the height is fixed at 768, so horizontal positions
    // are given as shares of W.
    const float W = manager()->GetDesignScreenWidth(), H = 768;
    EXPECT_EQ(layer->View().hud.background->getPosition(), engine::Vec2(0, 384));
    EXPECT_EQ(layer->View().hud.pausedLabel->getPosition(), engine::Vec2(W / 2, 519));
    EXPECT_EQ(layer->View().hud.resumeButton->position, engine::Vec2(W / 2, 339));
    EXPECT_EQ(layer->View().hud.quitButton->position, engine::Vec2(W / 2, 159));
    // The button spans the whole width, so a tap anywhere in its row of 81 units falls within its
    // area.
    EXPECT_EQ(layer->View().hud.quitButton->size, engine::Size(W, 81));
    EXPECT_EQ(layer->View().hud.scoreIcon->getPositionX(), manager()->GetUserInterfaceStartX() + 540);
    EXPECT_EQ(layer->View().hud.scoreLabel->getColor(), (engine::Color3B{255, 230, 8}));
    EXPECT_EQ(layer->View().hud.bestLabel->getColor(), (engine::Color3B{13, 255, 255}));
    EXPECT_EQ(layer->View().hud.dimOverlay->getContentSize(), engine::Size(W, H));
    EXPECT_EQ(layer->View().hud.dimOverlay->getOpacity(), 127);
    EXPECT_EQ(layer->View().hud.bulletSlotIcons[0]->getOpacity(), 178);
    // With H at 768, the height is 614.4 - 110 = 504.4.
    EXPECT_EQ(layer->View().hud.statValueLabels[2]->getPosition(), engine::Vec2(0.6f * W, 0.8f * H - 110));
    EXPECT_EQ(layer->View().hud.statNameLabels[1]->getString(), "waves survived  :");
    // The life icons run leftwards from the right edge.
    EXPECT_GT(layer->View().hud.lifeIcons[0]->getPositionX(), layer->View().hud.lifeIcons[1]->getPositionX());
    // The shell icons run the other way, from left to right.
    EXPECT_GT(layer->View().hud.bulletIcons[1]->getPositionX(),
              layer->View().hud.bulletIcons[0]->getPositionX());
}

TEST_F(PlayHudTest, ShellAndLifeIconsShowWhatThePlayerHas) {
    // One case sets either lives or shells, as the life flag says. Slots below have show an icon,
    // those from have up to room an empty slot, the rest nothing: 1 of 4 gives "Isss" and then
    // dots. Each string must be as long as the row of icons, since the loop reads one character
    // per slot.
    struct Case {
        const char* name;
        int have, room;
        bool life;
        const char* icons; // per slot: 'I' icon, 's' empty slot, '.' nothing
    };
    const Case cases[] = {
        {"3 of 3 shells", 3, 3, false, "III......."},    {"1 of 4 shells", 1, 4, false, "Isss......"},
        {"10 of 10 shells", 9, 10, false, "IIIIIIIIIs"}, {"2 of 5 lives", 2, 5, true, "IIsss"},
        {"0 of 3 lives", 0, 3, true, "sss.."},
    };
    StartStage(1);
    for (const Case& c : cases) {
        (c.life ? player->lives : player->shells) = c.have;
        (c.life ? player->maxLives : player->shellCapacity) = c.room;
        // The icons are refreshed once per frame, so the new counts only show after a step.
        Step();
        const int n = c.life ? PlayHud::kMaxLifeIcons : PlayHud::kMaxShellIcons;
        for (int i = 0; i < n; ++i) {
            engine::Sprite* icon = c.life ? layer->View().hud.lifeIcons[i] : layer->View().hud.bulletIcons[i];
            engine::Sprite* slot =
                c.life ? layer->View().hud.lifeSlotIcons[i] : layer->View().hud.bulletSlotIcons[i];
            EXPECT_EQ(icon->isVisible(), c.icons[i] == 'I') << c.name << " " << i;
            EXPECT_EQ(slot->isVisible(), c.icons[i] == 's') << c.name << " " << i;
        }
        // Lives go back to 3 of 3 so that a low count doesn't carry over into the next case.
        player->lives = player->maxLives = 3;
    }
}

TEST_F(PlayHudTest, ScoreBestAndGrenadeCountFollowTheGame) {
    StartStage(1);
    manager()->setBestScore(200);
    // 150 is below the best of 200, so the label shows the stored best. At 201 the label follows
    // the score instead.
    Arrange().Score(150);
    player->grenades = 3;
    Step();
    EXPECT_EQ(layer->View().hud.scoreLabel->getString(), "150");
    EXPECT_EQ(layer->View().hud.bestLabel->getString(), "BEST:200");
    EXPECT_EQ(layer->View().hud.grenadeCountLabel->getString(), "x3");
    Arrange().Score(201);
    Step();
    EXPECT_EQ(layer->View().hud.bestLabel->getString(), "BEST:201")
        << "the current score once it passes the best";
    // Only the label has moved on; passing the best during play doesn't store it yet.
    EXPECT_EQ(manager()->getBestScore(), 200);
}

TEST_F(PlayHudTest, GameOverPanelShowsTheGamesCounts) {
    StartStage(2);
    // This is a copy, so the changes reach the game only when Arrange().Counters hands it back,
    // which must happen before the game-over state fills the labels.
    GameCounters counters = layer->View().counters;
    counters.score = 1234;
    counters.wave = 4;
    counters.kills = 30;
    counters.criticalKills = 2;
    Arrange().Counters(counters);
    // The labels are filled on entering the state; no step is needed before reading them.
    layer->BeginPlayState(PLAY_STATE_GAME_OVER);
    EXPECT_EQ(layer->View().hud.statValueLabels[0]->getString(), "  1234");
    // The game ended in wave 4, so only three waves were survived.
    EXPECT_EQ(layer->View().hud.statValueLabels[1]->getString(), "  3");
    EXPECT_EQ(layer->View().hud.statValueLabels[2]->getString(), "  30");
    EXPECT_EQ(layer->View().hud.statValueLabels[9]->getString(), "  2");
    EXPECT_EQ(layer->View().hud.statValueLabels[4]->getString(), "  0");
    for (int k = 0; k < kStatRows; ++k) {
        EXPECT_TRUE(layer->View().hud.statValueLabels[k]->isVisible());
        EXPECT_TRUE(layer->View().hud.statNameLabels[k]->isVisible());
    }
    // Activating the layer again must hide the statistics, or they would cover the next game.
    layer->OnActivated();
    EXPECT_FALSE(layer->View().hud.statNameLabels[0]->isVisible());
}

// Without ads nothing moves for a banner.
TEST_F(PlayHudTest, WithoutAdsTheTopRowsStay) {
    StartStage(1);
    EXPECT_EQ(layer->GetHUDDeltaY(), 0);
    // Read after the stage has started, so the five frames that follow must not shift the row.
    const float y = layer->View().hud.scoreIcon->getPositionY();
    Step(5);
    EXPECT_EQ(layer->View().hud.scoreIcon->getPositionY(), y);
}

TEST_F(PlayHudTest, BannerGrowsShakesFadesAndHides) {
    StartStage(1);
    const engine::Vec2 centre(manager()->GetDesignScreenWidth() / 2, 384);
    ASSERT_EQ(layer->View().banner.state, MESSAGE_STATE_GROW);
    int frames = 1; // StartStage ran the first
    // The state is tested first, so frames goes up only when a step follows. The limit ends the
    // loop if the state never changes, and the checks below then fail instead of the test hanging.
    while (layer->View().banner.state == MESSAGE_STATE_GROW && ++frames < 100)
        Step();
    // At 60 frames per second 0.3 s is 18 frames, and the count ends one above that.
    EXPECT_EQ(frames, 19) << "0.3 s to grow to 1.5";
    EXPECT_FLOAT_EQ(layer->View().hud.messageLabel->getScale(), 1.5f);
    bool offCentre = false;
    while (layer->View().banner.state == MESSAGE_STATE_SHAKE && ++frames < 300) {
        Step();
        // A single shaken frame may happen to lie on the centre, so it is enough that one of them
        // was off it.
        offCentre |= layer->View().hud.messageLabel->getPosition() != centre;
    }
    EXPECT_TRUE(offCentre);
    // Shaking moves and turns the label, so its end has to put both back before the fade begins.
    EXPECT_EQ(layer->View().hud.messageLabel->getPosition(), centre);
    EXPECT_EQ(layer->View().hud.messageLabel->getRotation(), 0);
    while (layer->View().banner.state == MESSAGE_STATE_FADE && ++frames < 400)
        Step();
    EXPECT_EQ(layer->View().banner.state, MESSAGE_STATE_IDLE);
    EXPECT_FALSE(layer->View().hud.messageLabel->isVisible());
    // The whole banner lasts about 2.3 s; the tolerance of 0.05 s allows roughly 135 to 141
    // frames.
    EXPECT_NEAR(frames / 60.0f, 2.3f, 0.05f);
}

} // namespace
} // namespace gametest
