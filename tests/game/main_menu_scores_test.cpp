// HIGHSCORES and ACHIEVEMENTS as the game draws them where the game services have no views of their own:
// the best games with their replays (or the scores the services hold), the achievements' progress, and the
// way in and out with taps, keys and a pad.
#include "FakeGameServices.h"
#include "GameTest.h"

#include "Common/KeyCodes.h"
#include "Common/MenuItem.h"
#include "Common/MenuScene.h"
#include "Common/TextButton.h"
#include "Game/menus/MainMenuLayer.h"
#include "Game/play/Achievements.h"
#include "engine/scene/LabelBMFont.h"

#include <string>
#include <vector>

namespace gametest {
namespace {

constexpr const char* kStringQuery = "()Ljava/lang/String;";
constexpr const char* kGames = R"([
    {"id": "b", "score": 900, "wave": 7, "stage": 2, "date": "2027-01-02"},
    {"id": "a", "score": 1500, "wave": 12, "stage": 1, "date": "2026-12-30"},
    {"id": "broken", "score": "lots", "wave": 1, "stage": 1, "date": "2027-01-01"},
    {"id": "c", "score": 40, "wave": 1, "stage": 3, "date": "2027-01-01"}])";

class MainMenuScoresTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        services.available = true;
        services.Register();
        Answer("gameServicesViewsInGame", "()Z", true);
        Answer("gameServicesPostedScores", "(Ljava/lang/String;)Ljava/lang/String;", std::string());
    }
    void Answer(const char* method, const char* signature, engine::PlatformValue value) {
        engine::PlatformRegistry::registerMethod(kAppClassName, method, signature,
                                                 [value](const engine::PlatformArgs&) { return value; });
    }
    // The platform side that keeps replays: the list, and whether watching starts.
    void KeepReplays(const std::string& games, bool watchStarts = true) {
        Answer("replayBestGames", kStringQuery, games);
        engine::PlatformRegistry::registerMethod(kAppClassName, "replayWatch", "(Ljava/lang/String;)Z",
                                                 [this, watchStarts](const engine::PlatformArgs& a) {
                                                     watched.push_back(std::get<std::string>(a.at(0)));
                                                     return engine::PlatformValue(watchStarts);
                                                 });
    }
    void LaunchMenu() {
        Launch();
        menu = static_cast<MainMenuLayer*>(manager()->GetMenuScene()->GetMenuLayer(MENU_LAYER_MAIN));
        ASSERT_NE(menu, nullptr);
    }
    void OpenOptions() { menu->MenuCallback(menu->optionsItem); }
    void Tap(TextButton* button) {
        const engine::Vec2 screen = button->position * manager()->GetSizeScaleFactor();
        director.getTouchDispatcher().touchBegan(0, screen);
        director.getTouchDispatcher().touchEnded(0, screen);
    }
    void Key(unsigned short key) { manager()->GetMenuScene()->OnKeyDown(key); }
    std::string Text(engine::LabelBMFont* label) {
        return label->isVisible() ? label->getString() : "(hidden)";
    }

    FakeServices services;
    std::vector<std::string> watched;
    MainMenuLayer* menu = nullptr;
};

TEST_F(MainMenuScoresTest, TheBestGamesAreListedBestFirstAndAnyOfThemCanBeWatched) {
    KeepReplays(kGames);
    LaunchMenu();
    OpenOptions();
    Tap(menu->highscoresButton);
    ASSERT_EQ(menu->GetPanel(), PANEL_HIGHSCORES);
    const std::vector<BestGame>& games = menu->highscores.GetGames();
    ASSERT_EQ(games.size(), 3u) << "the row with a mistyped score is left out";
    EXPECT_EQ(games[0].id, "a");
    EXPECT_EQ(games[1].id, "b");
    EXPECT_EQ(games[2].id, "c");
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(menu->highscores.GetWatchButton(i)->GetLabel()->isVisible()) << i;
    EXPECT_FALSE(menu->highscores.GetWatchButton(3)->GetLabel()->isVisible());
    EXPECT_TRUE(menu->backButton->GetLabel()->isVisible());

    Tap(menu->highscores.GetWatchButton(1));
    EXPECT_EQ(watched, std::vector<std::string>{"b"});
    EXPECT_EQ(menu->highscores.GetNote(), "");
    // While the replay runs the hidden list's buttons stand still, drawing on no random numbers; the replay
    // over, the menu comes back to the same list with the same button chosen.
    manager()->GetMenuScene()->ShowMenu(-1);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(director.getScheduler().isScheduled(menu->highscores.GetWatchButton(i))) << i;
    manager()->GetMenuScene()->ShowMenu(MENU_LAYER_MAIN);
    EXPECT_TRUE(director.getScheduler().isScheduled(menu->highscores.GetWatchButton(0)));
    EXPECT_EQ(menu->GetPanel(), PANEL_HIGHSCORES);
    EXPECT_EQ(menu->GetFocus(), 1);
    // Left by BACK, the next show of the menu starts on its picture buttons again.
    Key(kKeyEscape);
    EXPECT_EQ(menu->GetPanel(), PANEL_OPTIONS);
    manager()->GetMenuScene()->ShowMenu(-1);
    manager()->GetMenuScene()->ShowMenu(MENU_LAYER_MAIN);
    EXPECT_EQ(menu->GetPanel(), PANEL_MAIN);
}

TEST_F(MainMenuScoresTest, AReplayThatCannotStartSaysSoAndTheListStays) {
    KeepReplays(kGames, false);
    LaunchMenu();
    OpenOptions();
    Tap(menu->highscoresButton);
    Key(kKeyDown); // the first key only shows the choice
    Key(kKeyEnter);
    EXPECT_EQ(watched, std::vector<std::string>{"a"});
    EXPECT_EQ(menu->GetPanel(), PANEL_HIGHSCORES);
    EXPECT_EQ(menu->highscores.GetNote(), "REPLAY NOT AVAILABLE");
    Step();
    manager()->GetMenuScene()->ShowMenu(-1);
    manager()->GetMenuScene()->ShowMenu(MENU_LAYER_MAIN);
    EXPECT_EQ(menu->GetPanel(), PANEL_MAIN) << "no replay ran, so nothing to come back to";
}

// Where nothing keeps replays (or it answers nonsense), the list is the scores the services were sent and
// the best the game knows of, once each, without WATCH buttons; with none, a line says so.
TEST_F(MainMenuScoresTest, WithoutReplaysThePostedScoresAreListed) {
    struct Case {
        const char* replays; // null: no replay methods
        const char* posted;
        int best;
        std::vector<int> listed;
    };
    const Case cases[] = {
        {nullptr, "300,900,x,900", 900, {900, 300}},
        {nullptr, "", 1200, {1200}},
        {nullptr, "", 0, {}},
        {"not json", "", 0, {}},
        {"[]", "500", 500, {500}},
    };
    for (const Case& c : cases) {
        Answer("gameServicesPostedScores", "(Ljava/lang/String;)Ljava/lang/String;", std::string(c.posted));
        if (c.replays) KeepReplays(c.replays);
        LaunchMenu();
        manager()->setBestScore(c.best);
        OpenOptions();
        Tap(menu->highscoresButton);
        std::vector<int> listed;
        for (const BestGame& game : menu->highscores.GetGames())
            listed.push_back(game.score);
        EXPECT_EQ(listed, c.listed) << c.posted;
        EXPECT_EQ(menu->highscores.GetWatchCount(), 0);
        EXPECT_FALSE(menu->highscores.GetWatchButton(0)->GetLabel()->isVisible());
        Key(kKeyTab);
        EXPECT_EQ(menu->GetFocus(), 0) << "BACK is the only choice";
        Key(kKeyEnter);
        EXPECT_EQ(menu->GetPanel(), PANEL_OPTIONS);
        Shutdown();
        engine::PlatformRegistry::unregisterAll();
        services.Register();
        Answer("gameServicesViewsInGame", "()Z", true);
    }
}

// A platform with views of its own shows them; the game opens its panels only where the services have none.
TEST_F(MainMenuScoresTest, ThePanelsOpenOnlyWhereTheServicesHaveNoViews) {
    for (const bool viewsInGame : {false, true}) {
        int leaderboards = 0;
        Answer("gameServicesViewsInGame", "()Z", viewsInGame);
        engine::PlatformRegistry::registerMethod(kAppClassName, "gameServicesShowLeaderboards", "()V",
                                                 [&leaderboards](const engine::PlatformArgs&) {
                                                     ++leaderboards;
                                                     return engine::PlatformValue();
                                                 });
        LaunchMenu();
        OpenOptions();
        Tap(menu->highscoresButton);
        EXPECT_EQ(leaderboards, 1);
        EXPECT_EQ(menu->GetPanel(), viewsInGame ? PANEL_HIGHSCORES : PANEL_OPTIONS);
        Shutdown();
    }
}

TEST_F(MainMenuScoresTest, AchievementsShowTheirProgressAPageAtATime) {
    LaunchMenu();
    manager()->totalKills = 150;
    OpenOptions();
    for (const unsigned short key : {kKeyDown, kKeyDown, kKeyEnter}) // the first key only shows the choice
        Key(key);
    ASSERT_EQ(menu->GetPanel(), PANEL_ACHIEVEMENTS);
    AchievementsPanel& panel = menu->achievements;
    EXPECT_EQ(Text(panel.GetTitle(0)), "100 KILLS");
    EXPECT_EQ(Text(panel.GetProgress(0)), "100 / 100");
    EXPECT_EQ(Text(panel.GetStatus(0)), "DONE");
    EXPECT_EQ(Text(panel.GetTitle(1)), "1.000 KILLS");
    EXPECT_EQ(Text(panel.GetProgress(1)), "150 / 1.000");
    EXPECT_EQ(Text(panel.GetStatus(1)), "(hidden)");
    EXPECT_EQ(panel.GetDoneCount(), 1);

    const int pages = panel.GetPageCount();
    const int count = int(AchievementProgressList(*manager()).size());
    EXPECT_EQ(pages, (count + AchievementsPanel::kRowsPerPage - 1) / AchievementsPanel::kRowsPerPage);
    // NEXT is the first choice: Enter turns forwards, and PREV from the first page goes round to the last.
    EXPECT_EQ(menu->GetFocus(), 0);
    Key(kKeyEnter);
    EXPECT_EQ(panel.GetPage(), 1);
    EXPECT_EQ(Text(panel.GetTitle(0)),
              AchievementProgressList(*manager())[AchievementsPanel::kRowsPerPage].title);
    menu->achievements.TurnPage(-2);
    EXPECT_EQ(panel.GetPage(), pages - 1);
    const int lastRows = count - (pages - 1) * AchievementsPanel::kRowsPerPage;
    for (int i = 0; i < AchievementsPanel::kRowsPerPage; ++i)
        EXPECT_EQ(panel.GetTitle(i)->isVisible(), i < lastRows) << i;
    manager()->GetMenuScene()->OnGamepadButtonDown(GAMEPAD_BUTTON_B);
    EXPECT_EQ(menu->GetPanel(), PANEL_OPTIONS);
    EXPECT_EQ(menu->GetFocus(), 1) << "ACHIEVEMENTS stays chosen in the options";
}

// The best score shows on the picture buttons' panel only, in the bottom-left corner of whatever the
// screen shows, on the frame's shape, a tall and a wide one, launched at them or shown on them.
TEST_F(MainMenuScoresTest, TheBestScoreShowsOnTheMainPanelInsideEveryScreenShape) {
    struct Shape {
        int frameW, frameH, outputW, outputH;
    };
    for (const Shape s : {Shape{1280, 720, 0, 0}, Shape{1280, 1024, 0, 0}, Shape{2560, 1080, 0, 0},
                          Shape{1280, 720, 1280, 1024}, Shape{1280, 720, 5120, 1440}}) {
        director.setFrameSize(engine::Size(float(s.frameW), float(s.frameH)));
        LaunchMenu();
        EXPECT_FALSE(menu->bestScoreLabel->isVisible()) << "no score yet";
        manager()->setBestScore(1234567);
        director.setOutputSize(s.outputW, s.outputH);
        manager()->GetMenuScene()->ShowMenu(-1);
        manager()->GetMenuScene()->ShowMenu(MENU_LAYER_MAIN);
        Step();
        const std::string shape = std::to_string(s.frameW) + "x" + std::to_string(s.frameH) + " on " +
                                  std::to_string(s.outputW) + "x" + std::to_string(s.outputH);
        engine::LabelBMFont* label = menu->bestScoreLabel;
        ASSERT_TRUE(label->isVisible()) << shape;
        EXPECT_EQ(label->getString(), "BEST SCORE 1.234.567");
        const engine::Rect v = manager()->GetVisibleScreenRect();
        const float width = label->getContentSize().width * label->getScale();
        const float height = label->getContentSize().height * label->getScale();
        const engine::Vec2 p = label->getPosition();
        EXPECT_GE(p.x, v.getMinX()) << shape;
        EXPECT_LE(p.x + width, v.getMinX() + manager()->GetDesignScreenWidth() / 2) << shape;
        EXPECT_GE(p.y - height / 2, v.getMinY()) << shape;
        EXPECT_LE(p.y + height / 2, 0.8f * manager()->GetDesignScreenHeight() - 60)
            << shape << ": below QUIT";
        OpenOptions();
        EXPECT_FALSE(label->isVisible()) << shape;
        Shutdown();
    }
}

} // namespace
} // namespace gametest
