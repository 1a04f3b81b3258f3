/*
 * Renders the stage select and checks where its parts really appear in the frame, not just which
 * nodes are marked visible. The area of a node is found by hiding it and collecting the pixels
 * that change, so a node that is covered or off the screen counts as drawing nothing. Expected
 * areas are in design units and are scaled to frame pixels before comparing, with a small
 * allowance for edges. The tests first set unlocks and kill counts, then show the menu, since it
 * takes them in when it is shown.
 */
#include "ScenePicture.h"
#include "StageSelectFixture.h"

#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

namespace gametest {
namespace {

// What the stage select looks like on screen. Set GF_SCREENSHOT_DIR to keep the pictures.
class StageSelectPictureTest : public StageSelectFixture {
protected:
    void SetUp() override {
        StageSelectFixture::SetUp();
        picture.Open();
    }

    // Pixels that change when `nodes` are hidden, in frame pixels. Each node is left shown or hidden as it
    // was.
    using Box = ScenePicture::Box;
    // Hiding the nodes together gives one box around all of them. Its count is 0 when hiding them
    // changes nothing.
    Box ChangesOf(const std::vector<engine::Node*>& nodes, const std::string& name = "") {
        return ScenePicture::BoundsOf(picture.Changes(nodes, name));
    }
    // A design-unit area, x from the interface band, in frame pixels.
    bool Within(const Box& b, float a, float w, float y, float h) {
        // Only x is shifted by the band's start; y starts at the bottom of the screen. With k =
        // 0.5 and s = 100, an area from a = 530 with w = 460 spans the pixels 315 to 545, before
        // the one pixel of slack.
        const float k = manager()->GetSizeScaleFactor(), s = manager()->GetUserInterfaceStartX();
        // An empty box has to fail here, otherwise labels that aren't drawn at all would count as
        // being in place.
        return b.count > 0 && b.left >= (s + a) * k - 1 && b.right <= (s + a + w) * k + 1 &&
               b.bottom >= y * k - 1 && b.top <= (y + h) * k + 1;
    }

    ScenePicture picture;
};

TEST_F(StageSelectPictureTest, TheStagePictureCoversTheScreen) {
    for (int open = 1; open <= 3; ++open) {
        SCOPED_TRACE(open);
        // Stage 1 needs no unlock. The unlocks add up over the rounds, so the third round has
        // stages 2 and 3 open.
        if (open > 1) manager()->SetStageUnlocked(open);
        SelectStageMenuLayer* layer = Show();
        ShowAgain();
        const Box b = ChangesOf({layer->stageBackground}, "stage_select_" + std::to_string(open) + ".png");
        // Four fifths and not all, since pixels under other nodes don't change when the picture is
        // hidden. The product comes first: 8 / 10 alone would be 0 in whole numbers.
        EXPECT_GT(b.count, picture.getWidth() * picture.getHeight() * 8 / 10);
    }
}

TEST_F(StageSelectPictureTest, CountdownLabelsDrawOnTheirLockedStage) {
    // Far below the 250 and 500 kills the two stages need, so both show their labels.
    manager()->totalThrowingKills = 12;
    SelectStageMenuLayer* layer = Show();
    for (int s = 0; s < 2; ++s) {
        SCOPED_TRACE(s + 2);
        // Index 0 holds the labels of stage 2 and index 1 those of stage 3. All labels of a stage
        // are hidden at once, so the box spans the whole text.
        std::vector<engine::Node*> labels(std::begin(layer->stageLabels[s]), std::end(layer->stageLabels[s]));
        const Box b = ChangesOf(labels);
        if (s == 0)
            EXPECT_TRUE(Within(b, 530, 460, 400, 340));
        else
            EXPECT_TRUE(Within(b, 555, 450, 20, 345));
    }
}

TEST_F(StageSelectPictureTest, MusicRowsDrawInTheirOwnFifthOfTheScreen) {
    // Track 1 is open from the start, so with track 2 the first two rows show the unlocked set and
    // the other three the locked set.
    manager()->SetMusicUnlocked(2);
    SelectStageMenuLayer* layer = Show();
    TapMusicsButton();
    picture.Draw("stage_select_musics_page1.png");
    const float k = manager()->GetSizeScaleFactor(), pitch = manager()->GetDesignScreenHeight() / 5;
    for (int r = 0; r < SelectStageMenuLayer::kMusicRows; ++r) {
        SCOPED_TRACE(r);
        const SelectStageMenuLayer::MusicRow& row = layer->musicRows[r];
        const std::vector<engine::Node*> nodes =
            r < 2 ? std::vector<engine::Node*>{row.icon, row.title, row.unlockedTag}
                  : std::vector<engine::Node*>{row.banner, row.numberSpot, row.number, row.condition,
                                               row.progress};
        const Box b = ChangesOf(nodes);
        // Rows count down from the top while y grows upwards. At a height of 800 the pitch is 160,
        // and row 1 reaches from 640 down to 480.
        const float top = manager()->GetDesignScreenHeight() - float(r) * pitch;
        EXPECT_GT(b.count, 0);
        // The number spot's ring may reach a pixel or two past the row.
        EXPECT_GE(b.bottom, (top - pitch) * k - 4);
        EXPECT_LE(b.top, top * k + 4);
    }
    Tap(AreaCentre(1));
    picture.Draw("stage_select_musics_page2.png");
}

// The second page shows tracks 6 to 10 in the same fifths, and the next tap closes the list, leaving the
// stages as they were drawn before it opened.
TEST_F(StageSelectPictureTest, TheSecondMusicPageKeepsItsRowsInTheirFifthsAndTheNextTapClosesIt) {
    // Tracks 6 and 7 are the first two rows of the second page, so both kinds of row are drawn
    // there.
    manager()->SetMusicUnlocked(6);
    manager()->SetMusicUnlocked(7);
    SelectStageMenuLayer* layer = Show();
    picture.Draw();
    // Copied before the panel opens, as the reference for the comparison after it has closed.
    const std::vector<engine::Color4B> before = picture.Pixels();
    TapMusicsButton();
    Tap(AreaCentre(1));
    ASSERT_EQ(layer->GetMusicPage(), 1);
    picture.Draw("stage_select_musics_page2_two_unlocked.png");
    const float k = manager()->GetSizeScaleFactor(), pitch = manager()->GetDesignScreenHeight() / 5;
    for (int r = 0; r < SelectStageMenuLayer::kMusicRows; ++r) {
        SCOPED_TRACE(r);
        const SelectStageMenuLayer::MusicRow& row = layer->musicRows[r];
        const std::vector<engine::Node*> unlocked{row.icon, row.title, row.unlockedTag},
            locked{row.banner, row.numberSpot, row.number, row.condition, row.progress};
        // The set that should be hidden is measured too: it must not change a single pixel.
        const Box shown = ChangesOf(r < 2 ? unlocked : locked), other = ChangesOf(r < 2 ? locked : unlocked);
        EXPECT_EQ(other.count, 0) << "a row shows one of its two sets";
        const float top = manager()->GetDesignScreenHeight() - float(r) * pitch;
        EXPECT_GT(shown.count, 0);
        EXPECT_GE(shown.bottom, (top - pitch) * k - 4);
        EXPECT_LE(shown.top, top * k + 4);
    }
    Tap(AreaCentre(1));
    ASSERT_FALSE(layer->IsMusicsShown());
    picture.Draw("stage_select_musics_closed.png");
    // Compared pixel by pixel without tolerance, so even a faint rest of the overlay would fail.
    EXPECT_EQ(picture.Pixels(), before) << "no row and no overlay left";
}

TEST_F(StageSelectPictureTest, TheOpenPanelDimsTheStagesToAboutAThird) {
    SelectStageMenuLayer* layer = Show();
    // The sum of all colour channels over the frame. Only ratios of two such sums are used, so the
    // frame size doesn't matter.
    const auto brightness = [&] {
        picture.Draw();
        double sum = 0;
        for (const engine::Color4B& c : picture.Pixels())
            sum += c.r + c.g + c.b;
        return sum;
    };
    const double open = brightness();
    TapMusicsButton();
    // The rows bring their own bright pixels, which would hide how far the overlay darkens the
    // stages.
    for (SelectStageMenuLayer::MusicRow& row : layer->musicRows) // only the overlay, not the rows
        for (engine::Node* n :
             std::vector<engine::Node*>{row.icon, row.title, row.unlockedTag, row.banner, row.numberSpot,
                                        row.number, row.condition, row.progress})
            n->setVisible(false);
    const double dimmed = brightness();
    EXPECT_GT(dimmed, 0.2 * open);
    EXPECT_LT(dimmed, 0.4 * open);
}

} // namespace
} // namespace gametest
