/*
 * Drives the player through his states by direct calls such as Fire, Reload and ThrowGrenade, then
 * steps frames until the animation they start is over. The outcome is read from his public fields,
 * from the active objects in the layer's pools and from counts of sounds played. What a move costs
 * is taken when it begins, while a reload pays out at its end, so many tests look both in the
 * middle of a sequence and after it. Pausing, death and a new game are checked as breaks in that
 * flow.
 */
#include "PlayFixture.h"

#include "Game/effects/Blood.h"
#include "Game/effects/BodyExplode.h"
#include "Game/objects/Item.h"
#include "Game/objects/MySprite.h"
#include "engine/scene/Sprite.h"

namespace gametest {
namespace {

using State = Player::EPlayerState;

class PlayerTest : public PlayFixture {
protected:
    // The frames until the current sequence is over and the player is idle again.
    int StepUntilIdle() {
        // StepUntil gives the number of frames it took, or -1 if the condition did not come true,
        // so callers assert the result is not -1 before they look at the end state.
        return StepUntil([&] { return player->state == Player::PLAYER_STATE_IDLE; });
    }
};

TEST_F(PlayerTest, StartsAGameIdleWithFullGunAndNoGrenades) {
    EXPECT_EQ(player->state, Player::PLAYER_STATE_IDLE);
    EXPECT_EQ(player->lives, 3);
    EXPECT_EQ(player->maxLives, 3);
    EXPECT_EQ(player->shells, 3);
    EXPECT_EQ(player->shellCapacity, 3);
    EXPECT_EQ(player->grenades, 0);
    EXPECT_EQ(player->maxGrenades, 5);
    const engine::Sprite* parts[] = {player->GetBaseSprite(), player->leftHandSprite, player->bodySprite,
                                     player->rightHandSprite};
    // Higher z is drawn later: the left hand lies behind the body and the right hand in front of
    // it.
    const int z[] = {80, 81, 82, 83};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(parts[i]->getParent(), layer);
        EXPECT_EQ(parts[i]->getZOrder(), z[i]);
        EXPECT_TRUE(parts[i]->isVisible());
    }
    EXPECT_EQ(player->GetPosition(), engine::Vec2(120, 165) * Wu());
}

TEST_F(PlayerTest, WaitsUnderANewGamesTutorialUntilTheGameResumes) {
    manager()->setTutorialDone(false);
    Arrange().NewGame(true);
    layer->FreeAllObjects();
    player->Setup(layer, -1);
    EXPECT_EQ(player->state, Player::PLAYER_STATE_WAITING);
    EXPECT_EQ(player->GetBaseSprite()->numberOfRunningActions(), 0u);
    // A pause on top of the waiting state changes nothing; it is the resume below that makes him
    // idle and starts his one running action.
    player->OnGamePaused(true);
    EXPECT_EQ(player->state, Player::PLAYER_STATE_WAITING);
    player->OnGamePaused(false);
    EXPECT_EQ(player->state, Player::PLAYER_STATE_IDLE);
    EXPECT_EQ(player->GetBaseSprite()->numberOfRunningActions(), 1u);
    Arrange().NewGame(false);
}

TEST_F(PlayerTest, AimIsLimitedAndSplitBetweenBodyAndHands) {
    // The aim is first limited to -20..50 degrees, then halved between body and hands: 80 becomes
    // 50, so 25 each, and -30 becomes -20, so -10 each.
    const struct {
        float angle, half;
    } cases[] = {{80, 25}, {50, 25}, {20, 10}, {0, 0}, {-20, -10}, {-30, -10}};
    for (const auto& c : cases) {
        player->SetDirectionAngle(c.angle);
        EXPECT_FLOAT_EQ(player->bodyAngle, c.half) << c.angle;
        EXPECT_FLOAT_EQ(player->handsAngle, c.half) << c.angle;
    }
}

TEST_F(PlayerTest, GunWobblesAndBodyBobsWithTheLegs) {
    // One table serves twice, as degrees for the gun and as wu for the body: on legs frame 4 an
    // aim of 20 gives a gun angle of 16 and a body 4 wu lower.
    const float wobble[8] = {0, -1, -2, -3, -4, -3, -2, -1};
    player->SetDirectionAngle(20);
    for (int frame = 0; frame < 8; ++frame) {
        ASSERT_NE(StepUntil([&] { return player->legsFrame == frame; }, 60), -1) << frame;
        EXPECT_FLOAT_EQ(player->GetShotgunAngle(), 20 + wobble[frame]) << frame;
        EXPECT_FLOAT_EQ(player->bodyOffset.y, wobble[frame] * Wu()) << frame;
    }
}

TEST_F(PlayerTest, FiringSpendsAShellWithShotShellAndPump) {
    player->Fire();
    EXPECT_EQ(player->state, Player::PLAYER_STATE_FIRING);
    EXPECT_EQ(player->shells, 2);
    EXPECT_EQ(PlayCount("shotgun_shot"), 1);
    ASSERT_NE(StepUntilIdle(), -1);
    // The spent shell and the pump belong to the animation, so they are checked after it, unlike
    // the shell count and the shot sound above.
    EXPECT_EQ(Active(layer->View().pools.Get<ShotgunShell>()), 1);
    EXPECT_EQ(PlayCount("shotgun_pump"), 1);
    EXPECT_TRUE(player->shellEjected);
    // The fire animation gave the body back its idle frame.
    EXPECT_FALSE(player->IsFrameDisplayed("player_fire_body_05.psd", player->bodySprite));
    player->Fire();
    EXPECT_EQ(player->state, Player::PLAYER_STATE_FIRING);
    player->Fire(); // only from idle
    // Two shots from 3 shells leave 1; had the third call counted while he was still firing, this
    // would be 0.
    EXPECT_EQ(player->shells, 1);
}

TEST_F(PlayerTest, AShotPausedHalfWayFinishesAfterTheResume) {
    player->Fire();
    Step(); // the first picture of the shot
    layer->PauseGame(true);
    layer->ShowMenu(MENU_PAUSE);
    // A whole second of frames under the menu must not move the shot on. Its action stays attached
    // to the body, so the resume can carry on from the same picture.
    Step(60);
    EXPECT_EQ(player->bodySprite->numberOfRunningActions(), 1u) << "frozen under the pause menu";
    EXPECT_EQ(PlayCount("shotgun_pump"), 0);
    layer->HideMenu();
    layer->PauseGame(false);
    ASSERT_NE(StepUntilIdle(), -1);
    EXPECT_TRUE(player->shellEjected);
    EXPECT_EQ(PlayCount("shotgun_pump"), 1);
}

TEST_F(PlayerTest, EmptyGunReloadsInsteadOfFiring) {
    player->shells = 0;
    player->Fire();
    EXPECT_EQ(player->state, Player::PLAYER_STATE_RELOADING);
    EXPECT_EQ(PlayCount("shotgun_shot"), 0);
    EXPECT_EQ(Active(layer->View().pools.Get<Bullet>()), 0);
    ASSERT_NE(StepUntilIdle(), -1);
    EXPECT_EQ(player->shells, 3);
    // Filling the gun from 0 to 3 plays two reload sounds and one pump, so the sounds do not count
    // the shells.
    EXPECT_EQ(PlayCount("shotgun_reload"), 2);
    EXPECT_EQ(PlayCount("shotgun_pump"), 1);
}

TEST_F(PlayerTest, ReloadingAFullGunOnlySaysSo) {
    player->Reload();
    EXPECT_EQ(player->state, Player::PLAYER_STATE_IDLE);
    EXPECT_EQ(PlayCount("shotgun_full"), 1);
    // The extra second would catch a reload that started late.
    Step(60);
    EXPECT_EQ(PlayCount("shotgun_reload"), 0);
    EXPECT_EQ(PlayCount("shotgun_pump"), 0);
}

TEST_F(PlayerTest, TheGunIsRefilledOnlyWhenTheReloadEnds) {
    player->shells = 1;
    player->Reload();
    Step(10);
    EXPECT_EQ(player->state, Player::PLAYER_STATE_RELOADING);
    // Ten frames in, the old count must still stand; refilling at the start of the reload would
    // fail here.
    EXPECT_EQ(player->shells, 1);
    ASSERT_NE(StepUntilIdle(), -1);
    EXPECT_EQ(player->shells, 3);
}

// The reminder comes 0.5 s after the last shot's animation, then every 3 s, until a reload starts.
TEST_F(PlayerTest, EmptyGunRemindsUntilAReloadStarts) {
    player->shells = 1;
    player->Fire();
    ASSERT_NE(StepUntilIdle(), -1);
    // 0.5 s is 30 frames, and the tolerance of one and a half frames accepts 29 to 31. The later 3
    // s wait is 180 frames with the same tolerance.
    const int first = StepUntil([&] { return PlayCount("noammo") == 1; });
    EXPECT_NEAR(first / 60.0f, 0.5f, 1.5f / 60);
    const int second = StepUntil([&] { return PlayCount("noammo") == 2; });
    EXPECT_NEAR(second / 60.0f, 3.0f, 1.5f / 60);
    // 170 of the 180 frames to the third reminder have gone by when the reload starts. The 8 s
    // after it would hold more reminders if the reload did not stop the timer.
    Step(170);
    player->Reload();
    StepSeconds(8);
    EXPECT_EQ(PlayCount("noammo"), 2);
    EXPECT_EQ(player->noAmmoTimer, 0);
}

TEST_F(PlayerTest, AGrenadeAskedForDuringAReloadIsThrownWhenItEnds) {
    player->grenades = 2;
    player->shells = 0;
    player->Reload();
    player->SetDirectionAngle(40);
    player->ThrowGrenade();
    // While queued, the grenade is not yet spent: the count stays 2 and drops to 1 when the throw
    // begins, after the reload has filled the gun.
    EXPECT_TRUE(player->grenadeQueued);
    EXPECT_EQ(player->grenades, 2);
    EXPECT_EQ(player->state, Player::PLAYER_STATE_RELOADING);
    ASSERT_NE(StepUntil([&] { return player->state == Player::PLAYER_STATE_THROWING_GRENADE; }), -1);
    EXPECT_EQ(player->shells, 3);
    EXPECT_FALSE(player->grenadeQueued);
    EXPECT_EQ(player->grenades, 1);
    // The aim of 40 degrees set during the reload is levelled for the throw.
    EXPECT_EQ(player->bodyAngle, 0);
    EXPECT_EQ(player->handsAngle, 0);
    EXPECT_EQ(PlayCount("grenade_pin"), 1);
    ASSERT_NE(StepUntilIdle(), -1);
    EXPECT_EQ(Active(layer->View().pools.Get<Grenade>()), 1);
    EXPECT_EQ(PlayCount("grenade_throw"), 1);
}

TEST_F(PlayerTest, NoGrenadeNoThrow) {
    player->ThrowGrenade();
    EXPECT_EQ(player->state, Player::PLAYER_STATE_IDLE);
    EXPECT_FALSE(player->grenadeQueued);
    EXPECT_EQ(PlayCount("grenade_pin"), 0);
}

// A life item heals one life, and at full lives raises the limit too: 2 of 3 becomes 3 of 3, 3 of
// 3 becomes 4 of 4, and 5 is the ceiling. A bullet item adds one to the capacity, up to 10, and
// fills the gun: 1 of 3 becomes 4 of 4. Grenades stop at 5, and bonus points leave all five values
// alone.
TEST_F(PlayerTest, ItemsRaiseLimitsAndRefill) {
    const struct {
        int kind, lives, maxLives, shells, capacity, grenades;
        int wantLives, wantMaxLives, wantShells, wantCapacity, wantGrenades;
    } cases[] = {
        {ITEM_LIFE, 2, 3, 3, 3, 0, 3, 3, 3, 3, 0},      {ITEM_LIFE, 3, 3, 3, 3, 0, 4, 4, 3, 3, 0},
        {ITEM_LIFE, 5, 5, 3, 3, 0, 5, 5, 3, 3, 0},      {ITEM_BULLET, 3, 3, 1, 3, 0, 3, 3, 4, 4, 0},
        {ITEM_BULLET, 3, 3, 2, 10, 0, 3, 3, 10, 10, 0}, {ITEM_GRENADE, 3, 3, 3, 3, 4, 3, 3, 3, 3, 5},
        {ITEM_GRENADE, 3, 3, 3, 3, 5, 3, 3, 3, 3, 5},   {ITEM_BONUS_POINTS2, 3, 3, 3, 3, 0, 3, 3, 3, 3, 0},
    };
    for (const auto& c : cases) {
        player->lives = c.lives;
        player->maxLives = c.maxLives;
        player->shells = c.shells;
        player->shellCapacity = c.capacity;
        player->grenades = c.grenades;
        player->AcquireItem(c.kind);
        EXPECT_EQ(player->lives, c.wantLives) << c.kind << " " << c.lives;
        EXPECT_EQ(player->maxLives, c.wantMaxLives) << c.kind << " " << c.lives;
        EXPECT_EQ(player->shells, c.wantShells) << c.kind << " " << c.shells;
        EXPECT_EQ(player->shellCapacity, c.wantCapacity) << c.kind << " " << c.capacity;
        EXPECT_EQ(player->grenades, c.wantGrenades) << c.kind << " " << c.grenades;
    }
}

TEST_F(PlayerTest, LosingALifeGrunts) {
    player->TakeDamage();
    EXPECT_EQ(player->lives, 2);
    // Either of two grunts may be played, so the test asks for one in total.
    EXPECT_EQ(PlayCount("player_grunt1") + PlayCount("player_grunt2"), 1);
    EXPECT_EQ(player->state, Player::PLAYER_STATE_IDLE);
    EXPECT_EQ(Active(layer->View().pools.Get<PlayerExplode>()), 0);
}

TEST_F(PlayerTest, LosingTheLastLifeBurstsHidesThePlayerAndCountsDeadTime) {
    player->lives = 1;
    player->SetDirectionAngle(30);
    Step();
    player->TakeDamage();
    EXPECT_TRUE(player->IsDead());
    EXPECT_EQ(player->lives, 0);
    EXPECT_EQ(PlayCount("explode_b1") + PlayCount("explode_b2"), 1);
    EXPECT_EQ(PlayCount("player_grunt1") + PlayCount("player_grunt2"), 0);
    EXPECT_EQ(Active(layer->View().pools.Get<PlayerExplode>()), 1);
    EXPECT_EQ(Active(layer->View().pools.Get<BloodStreak>()), 12);
    EXPECT_EQ(Active(layer->View().pools.Get<BloodStreak2>()), 11);
    EXPECT_EQ(Active(layer->View().pools.Get<BloodDrop>()), 8);
    const engine::Sprite* parts[] = {player->GetBaseSprite(), player->leftHandSprite, player->bodySprite,
                                     player->rightHandSprite};
    for (const engine::Sprite* part : parts)
        EXPECT_FALSE(part->isVisible());

    // The transform is taken after death; a new aim and 30 frames later it must be exactly the
    // same.
    const engine::AffineTransform body = player->bodySprite->nodeToParentTransform();
    player->SetDirectionAngle(-20);
    Step(30);
    // 30 frames of 1/60 s make 0.5 s of dead time.
    EXPECT_NEAR(player->deadTime, 0.5f, 1e-4);
    EXPECT_EQ(player->bodySprite->nodeToParentTransform(), body) << "the aim no longer moves a dead player";
    player->Fire();
    player->Reload();
    EXPECT_EQ(player->state, Player::PLAYER_STATE_DEAD);
}

TEST_F(PlayerTest, ANewGameBringsTheDeadPlayerBack) {
    player->lives = 1;
    player->TakeDamage();
    Step(10);
    // The old game's objects are freed before Setup puts the player back, so no blood from his
    // death is left in the new game.
    layer->FreeAllObjects();
    player->Setup(layer, -1);
    EXPECT_EQ(player->state, Player::PLAYER_STATE_IDLE);
    EXPECT_EQ(player->lives, 3);
    EXPECT_EQ(player->deadTime, 0);
    EXPECT_TRUE(player->bodySprite->isVisible());
    EXPECT_EQ(Active(layer->View().pools.Get<BloodDrop>()), 0);
}

} // namespace
} // namespace gametest
