// A game with a gamepad, as the host delivers it: the left stick and the d-pad move the crosshair and the
// gun follows, A and the right trigger fire where it points, X and the left shoulder reload, Y and the
// left trigger throw a grenade, Start pauses and resumes, B backs out of the pause menu, A ends a tutorial
// and game over. The crosshair shows only while the game takes the pointer; then the system arrow hides.
#include "StageFixture.h"

#include "Common/FocusHighlight.h"
#include "Game/app/PlatformClasses.h"
#include "Game/objects/Bullet.h"

#include <algorithm>
#include <vector>

namespace gametest {
namespace {

class PlayPadTest : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        // The platform side's arrow: what the game asked for last.
        engine::PlatformRegistry::registerMethod(kAppClassName, "setCursorVisible", "(Z)V",
                                                 [this](const engine::PlatformArgs& a) {
                                                     arrow.push_back(std::get<bool>(a[0]));
                                                     return engine::PlatformValue();
                                                 });
        engine::PlatformRegistry::registerMethod(
            kAppClassName, "isCursorVisible", "()Z",
            [this](const engine::PlatformArgs&) { return engine::PlatformValue(ArrowShown()); });
    }
    void Press(EGamepadInputIdentifier b) { app->getDesktopInputListener()->onGamepadButtonDown(b); }
    void Release(EGamepadInputIdentifier b) { app->getDesktopInputListener()->onGamepadButtonUp(b); }
    void Button(EGamepadInputIdentifier b) {
        Press(b);
        Release(b);
    }
    void Stick(float x, float y) { app->getDesktopInputListener()->onGamepadStick(GAMEPAD_STICK_LEFT, x, y); }
    engine::Vec2 Aim() { return layer->View().crosshair.GetPosition(); }
    bool CrosshairShown() { return layer->View().crosshair.IsShown(); }
    bool ArrowShown() const { return arrow.empty() || arrow.back(); }
    bool Paused() { return layer->View().session.menu == MENU_PAUSE; }
    float GunAngle() { return player->bodyAngle + player->handsAngle; }
    // The angle the gun takes for a point, within its limits.
    float AngleFor(engine::Vec2 p) {
        return std::clamp(layer->CalcDirectionAngle(p), Player::kLowestAim, Player::kHighestAim);
    }

    std::vector<bool> arrow;
};

TEST_F(PlayPadTest, TheStickMovesTheCrosshairAndTheGunFollows) {
    StartStage(1);
    Step();
    ASSERT_TRUE(CrosshairShown());
    const engine::Vec2 start = Aim();
    Stick(1, 0);
    StepSeconds(0.25f);
    const float fullLean = Aim().x - start.x;
    EXPECT_NEAR(fullLean, Crosshair::kStickSpeed * Scale() * 0.25f, 25) << "a quarter second leaning right";
    EXPECT_FLOAT_EQ(Aim().y, start.y);
    EXPECT_NEAR(GunAngle(), AngleFor(Aim()), 0.01f) << "the gun aims at it";

    Stick(0.5f, 0);
    const float x = Aim().x;
    StepSeconds(0.25f);
    EXPECT_NEAR(Aim().x - x, fullLean / 4, 10) << "half a lean, a quarter of the speed: fine aiming";

    Stick(0, 0);
    const engine::Vec2 rest = Aim();
    Step(10);
    EXPECT_EQ(Aim(), rest);

    Press(GAMEPAD_DPAD_UP);
    StepSeconds(0.5f);
    EXPECT_GT(Aim().y, rest.y + 100) << "the d-pad moves it too";
    EXPECT_NEAR(GunAngle(), AngleFor(Aim()), 0.01f);
    Release(GAMEPAD_DPAD_UP);
    const float y = Aim().y;
    Step(5);
    EXPECT_EQ(Aim().y, y);

    Stick(-1, -1);
    StepSeconds(3);
    EXPECT_EQ(Aim(), engine::Vec2(0, 0)) << "it stays on the screen";
    Stick(1, 1);
    StepSeconds(3);
    const engine::Size frame = director.getFrameSize();
    EXPECT_EQ(Aim(), engine::Vec2(frame.width, frame.height));
}

TEST_F(PlayPadTest, AAndTheRightTriggerFireWhereTheCrosshairPoints) {
    for (EGamepadInputIdentifier fire : {GAMEPAD_BUTTON_A, GAMEPAD_TRIGGER_RIGHT}) {
        StartStage(1);
        const engine::Vec2 target = Playfield() * Scale() + engine::Vec2(0, 60);
        app->getDesktopInputListener()->onMouseMoved(int(target.x), int(target.y));
        const int shots = PlayCount("shotgun_shot");
        player->SetDirectionAngle(0);
        Button(fire);
        EXPECT_EQ(player->state, Player::PLAYER_STATE_FIRING) << fire;
        EXPECT_EQ(Active(layer->View().pools.Get<Bullet>()), 5) << fire;
        EXPECT_NEAR(GunAngle(), AngleFor(Aim()), 0.01f) << fire;
        EXPECT_GT(GunAngle(), 10) << fire;
        EXPECT_EQ(PlayCount("shotgun_shot"), shots + 1) << fire;
    }
}

TEST_F(PlayPadTest, XOrTheLeftShoulderReloadYOrTheLeftTriggerThrow) {
    for (EGamepadInputIdentifier reload : {GAMEPAD_BUTTON_X, GAMEPAD_BUTTON_LEFT_SHOULDER}) {
        StartStage(1);
        player->shells = 1;
        Button(reload);
        EXPECT_EQ(player->state, Player::PLAYER_STATE_RELOADING) << reload;
    }
    for (EGamepadInputIdentifier grenade : {GAMEPAD_BUTTON_Y, GAMEPAD_TRIGGER_LEFT}) {
        StartStage(1);
        player->grenades = 1;
        Button(grenade);
        EXPECT_EQ(player->state, Player::PLAYER_STATE_THROWING_GRENADE) << grenade;
        EXPECT_EQ(player->grenades, 0) << grenade;
    }
    StartStage(1);
    for (EGamepadInputIdentifier unbound :
         {GAMEPAD_BUTTON_B, GAMEPAD_BUTTON_RIGHT_SHOULDER, GAMEPAD_BUTTON_BACK})
        Button(unbound);
    EXPECT_EQ(player->state, Player::PLAYER_STATE_IDLE);
    EXPECT_FALSE(Paused());
}

TEST_F(PlayPadTest, StartPausesTheMenuIsWalkedAndBOrStartResume) {
    StartStage(1);
    Button(GAMEPAD_BUTTON_START);
    ASSERT_TRUE(Paused());
    EXPECT_TRUE(layer->View().hud.pauseHighlight->isVisible());
    Button(GAMEPAD_BUTTON_START);
    EXPECT_FALSE(Paused());
    Button(GAMEPAD_BUTTON_START);
    Button(GAMEPAD_BUTTON_B);
    EXPECT_FALSE(Paused());

    Button(GAMEPAD_BUTTON_START);
    Stick(0, -0.9f); // one push, one step
    Stick(0, -1);
    EXPECT_EQ(layer->View().pauseFocus.GetIndex(), 1);
    Stick(0, 0);
    Button(GAMEPAD_DPAD_DOWN);
    EXPECT_EQ(layer->View().pauseFocus.GetIndex(), 2);
    Button(GAMEPAD_BUTTON_A); // QUIT
    Step();
    EXPECT_EQ(manager()->GetRunningSceneId(), SCENE_MENU);
}

TEST_F(PlayPadTest, AEndsATutorialAndTheGameOverScreen) {
    StartStage(1, false);
    StepSeconds(3.1f);
    Button(GAMEPAD_BUTTON_A);
    EXPECT_FALSE(layer->View().session.showingTutorial);
    EXPECT_EQ(Active(layer->View().pools.Get<Bullet>()), 0) << "the dismissing press does not fire";
    player->lives = 1;
    player->TakeDamage();
    StepSeconds(3.5f);
    ASSERT_EQ(layer->View().session.playState, PLAY_STATE_GAME_OVER);
    Button(GAMEPAD_BUTTON_A);
    Step();
    EXPECT_EQ(manager()->GetRunningSceneId(), SCENE_MENU);
}

// The arrow is asked for only when it should change: hidden in play, back for the pause menu, the
// tutorial, game over and the menus.
TEST_F(PlayPadTest, TheCrosshairReplacesTheArrowOnlyWhileTheGameRuns) {
    StartStage(1, false);
    Step();
    EXPECT_FALSE(CrosshairShown()) << "under the tutorial";
    EXPECT_TRUE(ArrowShown());
    StepSeconds(3.1f);
    Button(GAMEPAD_BUTTON_A);
    Step();
    EXPECT_TRUE(CrosshairShown());
    EXPECT_FALSE(ArrowShown());
    Step(10);
    EXPECT_EQ(arrow, (std::vector<bool>{false})) << "once, not every frame";
    Button(GAMEPAD_BUTTON_START);
    Step();
    EXPECT_FALSE(CrosshairShown());
    EXPECT_TRUE(ArrowShown());
    Button(GAMEPAD_BUTTON_START);
    Step();
    EXPECT_FALSE(ArrowShown());
    manager()->RunSceneWithId(SCENE_MENU);
    Step();
    EXPECT_TRUE(ArrowShown());
    EXPECT_FALSE(CrosshairShown());
    // A tap in the menus asks to hide the arrow; only a running game may.
    const engine::Vec2 middle = engine::Vec2(640, 360);
    TapScreen(middle);
    EXPECT_TRUE(ArrowShown());
}

// A stick held through the pause menu aims on after it; a pad let go while away from the game does not.
TEST_F(PlayPadTest, TheStickIsFollowedThroughThePause) {
    StartStage(1);
    Button(GAMEPAD_BUTTON_START);
    Stick(1, 0);
    Step(10);
    const engine::Vec2 paused = Aim();
    Button(GAMEPAD_BUTTON_START);
    Step(10);
    EXPECT_GT(Aim().x, paused.x);
    manager()->RunSceneWithId(SCENE_MENU);
    Step();
    manager()->RunSceneWithId(SCENE_GAME);
    Step();
    const engine::Vec2 back = Aim();
    Step(10);
    EXPECT_EQ(Aim(), back) << "leaving the game let go of the stick";
}

} // namespace
} // namespace gametest
