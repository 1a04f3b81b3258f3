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
    engine::Node* ui = layer->m_pUILayer;
    ASSERT_EQ(ui, manager()->GetGameScene()->getChildByTag(GAME_LAYER_UI));
    struct Row {
        engine::Node* node;
        engine::Node* parent;
        int z;
    };
    const Row rows[] = {
        {layer->m_pBackground, layer, 0},          {layer->m_pPauseButton, layer, 87},
        {layer->m_pBulletSlotIcons[9], layer, 87}, {layer->m_pLifeIcons[4], layer, 87},
        {layer->m_pScoreIcon, layer, 87},          {layer->m_pScoreLabel, layer, 88},
        {layer->m_pBestLabel, layer, 88},          {layer->m_pGrenadeCountLabel, layer, 87},
        {layer->m_pMessageLabel, layer, 87},       {layer->m_pDimOverlay, ui, 89},
        {layer->m_pPausedLabel, ui, 90},           {layer->m_pQuitButton->GetLabel(), ui, 90},
        {layer->m_pTutorialGrenade, ui, 90},       {layer->m_pStatNameLabels[9], ui, 90},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.node->getParent(), r.parent);
        EXPECT_EQ(r.node->getZOrder(), r.z);
    }
    // Among the overlays of z 90 the menu buttons come before "PAUSED", the statistics last.
    const auto& children = ui->getChildren();
    auto index = [&](engine::Node* n) {
        return std::find(children.begin(), children.end(), n) - children.begin();
    };
    EXPECT_LT(index(layer->m_pQuitButton->GetLabel()), index(layer->m_pPausedLabel));
    EXPECT_LT(index(layer->m_pPausedLabel), index(layer->m_pTutorialAmmo));
    EXPECT_LT(index(layer->m_pStatValueLabels[9]), index(layer->m_pStatNameLabels[0]));

    const float W = manager()->GetDesignScreenWidth(), H = 768;
    EXPECT_EQ(layer->m_pBackground->getPosition(), engine::Vec2(0, 384));
    EXPECT_EQ(layer->m_pPausedLabel->getPosition(), engine::Vec2(W / 2, 519));
    EXPECT_EQ(layer->m_pResumeButton->position, engine::Vec2(W / 2, 339));
    EXPECT_EQ(layer->m_pQuitButton->position, engine::Vec2(W / 2, 159));
    EXPECT_EQ(layer->m_pQuitButton->size, engine::Size(W, 81));
    EXPECT_EQ(layer->m_pScoreIcon->getPositionX(), manager()->GetUserInterfaceStartX() + 540);
    EXPECT_EQ(layer->m_pScoreLabel->getColor(), (engine::Color3B{255, 230, 8}));
    EXPECT_EQ(layer->m_pBestLabel->getColor(), (engine::Color3B{13, 255, 255}));
    EXPECT_EQ(layer->m_pDimOverlay->getContentSize(), engine::Size(W, H));
    EXPECT_EQ(layer->m_pDimOverlay->getOpacity(), 127);
    EXPECT_EQ(layer->m_pBulletSlotIcons[0]->getOpacity(), 178);
    EXPECT_EQ(layer->m_pStatValueLabels[2]->getPosition(), engine::Vec2(0.6f * W, 0.8f * H - 110));
    EXPECT_EQ(layer->m_pStatNameLabels[1]->getString(), "waves survived  :");
    // The life icons run leftwards from the right edge.
    EXPECT_GT(layer->m_pLifeIcons[0]->getPositionX(), layer->m_pLifeIcons[1]->getPositionX());
    EXPECT_GT(layer->m_pBulletIcons[1]->getPositionX(), layer->m_pBulletIcons[0]->getPositionX());
}

TEST_F(PlayHudTest, ShellAndLifeIconsShowWhatThePlayerHas) {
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
        Step();
        const int n = c.life ? PlayLayer::kMaxLifeIcons : PlayLayer::kMaxShellIcons;
        for (int i = 0; i < n; ++i) {
            engine::Sprite* icon = c.life ? layer->m_pLifeIcons[i] : layer->m_pBulletIcons[i];
            engine::Sprite* slot = c.life ? layer->m_pLifeSlotIcons[i] : layer->m_pBulletSlotIcons[i];
            EXPECT_EQ(icon->isVisible(), c.icons[i] == 'I') << c.name << " " << i;
            EXPECT_EQ(slot->isVisible(), c.icons[i] == 's') << c.name << " " << i;
        }
        player->lives = player->maxLives = 3;
    }
}

TEST_F(PlayHudTest, ScoreBestAndGrenadeCountFollowTheGame) {
    StartStage(1);
    manager()->setBestScore(200);
    layer->m_score = 150;
    player->grenades = 3;
    Step();
    EXPECT_EQ(layer->m_pScoreLabel->getString(), "150");
    EXPECT_EQ(layer->m_pBestLabel->getString(), "BEST:200");
    EXPECT_EQ(layer->m_pGrenadeCountLabel->getString(), "x3");
    layer->m_score = 201;
    Step();
    EXPECT_EQ(layer->m_pBestLabel->getString(), "BEST:201") << "the current score once it passes the best";
    EXPECT_EQ(manager()->getBestScore(), 200);
}

TEST_F(PlayHudTest, GameOverPanelShowsTheGamesCounts) {
    StartStage(2);
    layer->m_score = 1234;
    layer->m_wave = 4;
    layer->m_kills = 30;
    layer->m_criticalKills = 2;
    layer->BeginPlayState(PLAY_STATE_GAME_OVER);
    EXPECT_EQ(layer->m_pStatValueLabels[0]->getString(), "  1234");
    EXPECT_EQ(layer->m_pStatValueLabels[1]->getString(), "  3");
    EXPECT_EQ(layer->m_pStatValueLabels[2]->getString(), "  30");
    EXPECT_EQ(layer->m_pStatValueLabels[9]->getString(), "  2");
    EXPECT_EQ(layer->m_pStatValueLabels[4]->getString(), "  0");
    for (int k = 0; k < PlayLayer::kStatRows; ++k) {
        EXPECT_TRUE(layer->m_pStatValueLabels[k]->isVisible());
        EXPECT_TRUE(layer->m_pStatNameLabels[k]->isVisible());
    }
    layer->OnActivated();
    EXPECT_FALSE(layer->m_pStatNameLabels[0]->isVisible());
}

// Without ads nothing moves for a banner.
TEST_F(PlayHudTest, WithoutAdsTheTopRowsStay) {
    StartStage(1);
    EXPECT_EQ(layer->GetHUDDeltaY(), 0);
    const float y = layer->m_pScoreIcon->getPositionY();
    Step(5);
    EXPECT_EQ(layer->m_pScoreIcon->getPositionY(), y);
}

TEST_F(PlayHudTest, BannerGrowsShakesFadesAndHides) {
    StartStage(1);
    const engine::Vec2 centre(manager()->GetDesignScreenWidth() / 2, 384);
    ASSERT_EQ(layer->m_messageState, MESSAGE_STATE_GROW);
    int frames = 1; // StartStage ran the first
    while (layer->m_messageState == MESSAGE_STATE_GROW && ++frames < 100)
        Step();
    EXPECT_EQ(frames, 19) << "0.3 s to grow to 1.5";
    EXPECT_FLOAT_EQ(layer->m_pMessageLabel->getScale(), 1.5f);
    bool offCentre = false;
    while (layer->m_messageState == MESSAGE_STATE_SHAKE && ++frames < 300) {
        Step();
        offCentre |= layer->m_pMessageLabel->getPosition() != centre;
    }
    EXPECT_TRUE(offCentre);
    EXPECT_EQ(layer->m_pMessageLabel->getPosition(), centre);
    EXPECT_EQ(layer->m_pMessageLabel->getRotation(), 0);
    while (layer->m_messageState == MESSAGE_STATE_FADE && ++frames < 400)
        Step();
    EXPECT_EQ(layer->m_messageState, MESSAGE_STATE_IDLE);
    EXPECT_FALSE(layer->m_pMessageLabel->isVisible());
    EXPECT_NEAR(frames / 60.0f, 2.3f, 0.05f);
}

} // namespace
} // namespace gametest
