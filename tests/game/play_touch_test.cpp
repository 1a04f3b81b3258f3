// Touches and the desktop pointer on a started stage: what each tap does in each situation.
#include "StageFixture.h"

#include "Game/app/GameApp.h"
#include "Game/app/PlatformClasses.h"
#include "engine/platform/PlatformRegistry.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/scene/LabelBMFont.h"

namespace gametest {
namespace {

class PlayTouchTest : public StageFixture {
protected:
    // The aim origin in design units.
    engine::Vec2 AimOrigin() {
        return player->GetPosition() - engine::Vec2(0, 25 * manager()->GetDesignScreenWidth() / 1024);
    }
    // A spot (x, y) wu from the player's position, in design units.
    engine::Vec2 NearPlayer(float x, float y) {
        return player->GetPosition() + engine::Vec2(x, y) * (manager()->GetDesignScreenWidth() / 1024);
    }
};

TEST_F(PlayTouchTest, TapOnThePlayfieldAimsAndFires) {
    StartStage(1);
    Tap(Playfield());
    EXPECT_EQ(Active(layer->View().pools.Get<Bullet>()), 5);
    EXPECT_EQ(Active(layer->View().pools.Get<ShotgunFX>()), 1);
    EXPECT_EQ(player->shells, 2);
    EXPECT_EQ(PlayCount("shotgun_shot"), 1);
    EXPECT_GT(player->bodyAngle, 0) << "the spot is above the aim origin";
}

TEST_F(PlayTouchTest, TouchThatClosesTheHouseAdDoesNotFire) {
    StartStage(1);
    layer->ShowHouseAd();
    Tap(Playfield());
    EXPECT_EQ(Active(layer->View().pools.Get<Bullet>()), 0) << "no touches while the ad shows";
    manager()->OnCloseHouseAd();
    EXPECT_TRUE(layer->View().session.ignoreNextTouch);
    Tap(Playfield());
    EXPECT_FALSE(layer->View().session.ignoreNextTouch);
    EXPECT_EQ(Active(layer->View().pools.Get<Bullet>()), 0);
    EXPECT_EQ(PlayCount("shotgun_shot"), 0);
    Tap(Playfield());
    EXPECT_EQ(Active(layer->View().pools.Get<Bullet>()), 5);
}

TEST_F(PlayTouchTest, TapLeftOfThePlayerNeverAimsBehindHim) {
    StartStage(1);
    const engine::Vec2 o = AimOrigin();
    player->SetDirectionAngle(30);
    const float left = o.x - 150; // well clear of the player
    ASSERT_FALSE(layer->IsPlayerTouch(engine::Vec2(left, o.y) * Scale()));
    Tap({left, o.y});
    EXPECT_FLOAT_EQ(player->bodyAngle + player->handsAngle, 0) << "level with the origin: straight ahead";
    EXPECT_EQ(Active(layer->View().pools.Get<Bullet>()), 5);
    // Behind and above counts as straight above the origin, which the player limits to 50 degrees.
    Tap({left, o.y + 80});
    EXPECT_FLOAT_EQ(player->bodyAngle + player->handsAngle, 50);
}

TEST_F(PlayTouchTest, PauseTapDuringAShotOpensTheMenuAndDoesNotFire) {
    StartStage(1);
    Tap(Playfield());
    ASSERT_EQ(player->state, Player::PLAYER_STATE_FIRING);
    Tap(Centre(layer->View().hud.pauseButton));
    EXPECT_EQ(layer->View().session.menu, MENU_PAUSE);
    EXPECT_EQ(Active(layer->View().pools.Get<Bullet>()), 5);
    EXPECT_EQ(player->shells, 2);
    EXPECT_EQ(PlayCount("shotgun_shot"), 1);
    EXPECT_EQ(PlayCount("ui_btn_tap"), 1);
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    // Touches on the paused playfield do nothing.
    Tap(Playfield());
    EXPECT_EQ(Active(layer->View().pools.Get<Bullet>()), 5);
    EXPECT_EQ(layer->View().session.menu, MENU_PAUSE);
}

// On the figure as drawn (soles 130 wu below his position, cap top 75 wu above, toes 33 wu ahead) a tap
// reloads. Beside it, on the open ground right of the boots where the closest zombies stand, or in the
// air behind and above him, a tap aims as the touch rules say and fires.
TEST_F(PlayTouchTest, TapOnTheDrawnFigureReloadsAndBesideItFires) {
    struct Case {
        const char* name;
        float x, y; // wu from the player's position
        bool reloads;
        float aim; // of a shot: body plus hands, degrees
    };
    for (const Case c : {Case{"front boot", 20, -125, true, 0}, Case{"back boot", -55, -125, true, 0},
                         Case{"jacket", -26, -12, true, 0}, Case{"face", -10, 45, true, 0},
                         Case{"ground just right of the boots", 40, -125, false, -20},
                         Case{"ground short of the critical-kill line", 95, -125, false, -20},
                         Case{"behind his back, level with the aim", -80, -25, false, 0},
                         Case{"just above the cap", -16, 82, false, 50}}) {
        StartStage(1);
        player->shells = 1;
        Tap(NearPlayer(c.x, c.y));
        if (c.reloads) {
            EXPECT_EQ(player->state, Player::PLAYER_STATE_RELOADING) << c.name;
            EXPECT_EQ(Active(layer->View().pools.Get<Bullet>()), 0) << c.name;
        } else {
            EXPECT_EQ(player->state, Player::PLAYER_STATE_FIRING) << c.name;
            EXPECT_EQ(Active(layer->View().pools.Get<Bullet>()), 5) << c.name;
            EXPECT_FLOAT_EQ(player->bodyAngle + player->handsAngle, c.aim) << c.name;
        }
    }
}

TEST_F(PlayTouchTest, TapOnThePlayerReloads) {
    StartStage(1);
    player->shells = 1;
    Tap(Centre(player->GetBaseSprite()));
    EXPECT_EQ(player->state, Player::PLAYER_STATE_RELOADING);
    EXPECT_EQ(Active(layer->View().pools.Get<Bullet>()), 0);
}

// A touch screen has no right button to mention; without the platform's answer it is a mouse's.
TEST_F(PlayTouchTest, ReloadTutorialSpeaksOfTheRightButtonOnlyWithAMouse) {
    struct Case {
        const char* name;
        bool registered, touch;
        const char* picture;
    };
    for (const Case c : {Case{"no answer", false, false, "hud_tutorial_reload_tap.psd"},
                         Case{"a mouse", true, false, "hud_tutorial_reload_tap.psd"},
                         Case{"touch alone", true, true, "hud_tutorial_reload_touch.psd"}}) {
        engine::PlatformRegistry::unregisterAll();
        if (c.registered)
            engine::PlatformRegistry::registerMethod(kAppClassName, "isTouchScreen", "()Z",
                                                     [c](const engine::PlatformArgs&) { return c.touch; });
        Restart();
        layer = manager()->GetPlayLayer();
        StartStage(1, false);
        engine::Sprite* shown = layer->View().hud.tutorialReloadTap;
        EXPECT_TRUE(shown->isVisible()) << c.name;
        EXPECT_TRUE(shown->isFrameDisplayed(engine::SpriteFrameCache::instance().findSpriteFrame(c.picture)))
            << c.name;
    }
}

// The button reaches over the count label; without grenades it only says so.
TEST_F(PlayTouchTest, GrenadeButtonThrowsOrPlaysDisabled) {
    struct Case {
        const char* name;
        bool overLabel;
        int grenades;
    };
    for (const Case c :
         {Case{"icon, none", false, 0}, Case{"label, none", true, 0}, Case{"label, one", true, 1}}) {
        StartStage(1);
        audio().clearRecord();
        player->grenades = c.grenades;
        const engine::Vec2 icon = Centre(layer->View().hud.grenadeIcon);
        const engine::Vec2 label =
            layer->View().hud.grenadeCountLabel->getPosition() +
            engine::Vec2(layer->View().hud.grenadeCountLabel->getContentSize().width * 0.5f, 0);
        Tap(c.overLabel ? label : icon);
        EXPECT_EQ(PlayCount("disabled"), c.grenades == 0 ? 1 : 0) << c.name;
        EXPECT_EQ(player->grenades, 0) << c.name;
        EXPECT_EQ(player->state,
                  c.grenades ? Player::PLAYER_STATE_THROWING_GRENADE : Player::PLAYER_STATE_IDLE)
            << c.name;
        EXPECT_EQ(Active(layer->View().pools.Get<Bullet>()), 0) << c.name;
        EXPECT_EQ(PlayCount("shotgun_shot"), 0) << c.name;
    }
}

// Either tutorial waits 3 s before a tap dismisses it; dismissing either marks both done.
TEST_F(PlayTouchTest, TutorialCannotBeDismissedInItsFirstThreeSeconds) {
    struct Case {
        const char* name;
        bool tutorialDone;
        int pictures;
    };
    for (const Case c : {Case{"full tutorial", false, 6}, Case{"grenade tutorial", true, 1}}) {
        StartStage(1, c.tutorialDone, false);
        audio().clearRecord();
        engine::Sprite* pictures[] = {layer->View().hud.tutorialAmmo,      layer->View().hud.tutorialScore,
                                      layer->View().hud.tutorialLives,     layer->View().hud.tutorialShootTap,
                                      layer->View().hud.tutorialReloadTap, layer->View().hud.tutorialGrenade};
        int shown = 0;
        for (engine::Sprite* picture : pictures)
            shown += picture->isVisible();
        EXPECT_EQ(shown, c.pictures) << c.name;
        EXPECT_TRUE(layer->View().hud.dimOverlay->isVisible()) << c.name;
        EXPECT_EQ(player->state, Player::PLAYER_STATE_WAITING) << c.name;

        StepSeconds(2.9f);
        Tap(Playfield());
        EXPECT_TRUE(layer->IsGamePaused()) << c.name << ": still showing";
        EXPECT_EQ(PlayCount("ui_btn_tap"), 0) << c.name;
        StepSeconds(0.1f);
        Step(); // the countdown may stand a hair above 0 after exactly 3 s of frames
        Tap(Playfield());
        EXPECT_FALSE(layer->IsGamePaused()) << c.name;
        EXPECT_FALSE(layer->View().session.showingTutorial || layer->View().session.showingGrenadeTutorial)
            << c.name;
        EXPECT_TRUE(manager()->getTutorialDone()) << c.name;
        EXPECT_TRUE(manager()->getTutorialGrenadeDone()) << c.name;
        EXPECT_FALSE(layer->View().hud.dimOverlay->isVisible()) << c.name;
        for (engine::Sprite* picture : pictures)
            EXPECT_FALSE(picture->isVisible()) << c.name;
        EXPECT_EQ(PlayCount("ui_btn_tap"), 1) << c.name;
        EXPECT_EQ(Active(layer->View().pools.Get<Bullet>()), 0)
            << c.name << ": the dismissing tap does not fire";
        EXPECT_EQ(player->state, Player::PLAYER_STATE_IDLE) << c.name;
    }
}

TEST_F(PlayTouchTest, MouseAimsAndTheRightButtonReloadsWhileTheGameRuns) {
    StartStage(1);
    const engine::Vec2 o = AimOrigin() * Scale();
    app->OnMouseMoved(int(o.x + 200), int(o.y + 200));
    EXPECT_NEAR(player->bodyAngle + player->handsAngle, 45, 0.5f);
    EXPECT_EQ(Active(layer->View().pools.Get<Bullet>()), 0) << "moving does not fire";
    player->shells = 2;
    app->OnMouseRightDown(int(o.x + 200), int(o.y));
    EXPECT_EQ(player->state, Player::PLAYER_STATE_RELOADING);

    StartStage(1);
    Tap(Centre(layer->View().hud.pauseButton));
    player->shells = 2;
    app->OnMouseMoved(int(o.x + 200), int(o.y - 200));
    app->OnMouseRightDown(int(o.x), int(o.y));
    EXPECT_FLOAT_EQ(player->bodyAngle, 0) << "paused";
    EXPECT_EQ(player->state, Player::PLAYER_STATE_IDLE);
}

} // namespace
} // namespace gametest
