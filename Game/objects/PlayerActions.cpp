// The player's state machine: firing, reloading and throwing, with the sounds on their frames.
#include "Common/Geometry.h"
#include "Common/MyAnimate.h"
#include "Game/app/GameManager.h"
#include "Game/objects/MySprite.h"
#include "Game/objects/PlayField.h"
#include "Game/objects/Player.h"

namespace {

// Runs the player's sequences: Fire, Reload and ThrowGrenade start one from idle, and Tick carries
// it on by watching which frame the body shows and when the animations run out. SetPlayerState
// swaps the animations with the state. Flags reset at the start of a sequence let a frame that
// stays up for several ticks give its sound or shell just once.
constexpr float kNoAmmoFirstDelay = 0.5f;
constexpr float kNoAmmoInterval = 3.0f;

void Play(const char* sound) {
    GameManager::Instance()->PlaySound(sound);
}

} // namespace

// Stops the body and hands but not the legs, whose idle cycle goes on under a shot or reload and
// keeps moving the aim. The state is stored before the switch because UpdateIdleFrames reads it.
void Player::SetPlayerState(EPlayerState s, bool force) {
    if (s == state && !force) return;
    state = s;
    bodySprite->stopAllActions();
    leftHandSprite->stopAllActions();
    rightHandSprite->stopAllActions();
    switch (s) {
    case PLAYER_STATE_IDLE:
        UpdateIdleFrames();
        break;
    case PLAYER_STATE_FIRING:
        bodySprite->runAction(fireBodyAction);
        leftHandSprite->runAction(fireLeftHandAction);
        rightHandSprite->runAction(fireRightHandAction);
        break;
    case PLAYER_STATE_RELOADING:
        bodySprite->runAction(reloadBodyAction);
        leftHandSprite->runAction(reloadLeftHandAction);
        rightHandSprite->runAction(reloadRightHandAction);
        break;
    case PLAYER_STATE_THROWING_GRENADE:
        // Only the right hand throws. The body and left hand keep following the legs, and
        // UpdateIdleFrames leaves the right hand alone outside idle.
        UpdateIdleFrames();
        rightHandSprite->runAction(grenadeRightHandAction);
        break;
    case PLAYER_STATE_DEAD:
        baseSprite->setVisible(false);
        leftHandSprite->setVisible(false);
        bodySprite->setVisible(false);
        rightHandSprite->setVisible(false);
        break;
    case PLAYER_STATE_WAITING:
        break;
    }
}

void Player::Fire() {
    if (!CanFire()) return;
    // An empty gun turns the shot into a reload; the state is still idle here, so Reload accepts
    // it.
    if (shells <= 0) {
        Reload();
        return;
    }
    if (PlayField* field = GetPlayField()) field->OnPlayerFire();
    SetPlayerState(PLAYER_STATE_FIRING, false);
    --shells;
    shellEjected = false;
    pumpSoundPlayed = false;
    Play("shotgun_shot");
}

void Player::Reload() {
    if (!CanReload()) return;
    if (shells == shellCapacity) {
        Play("shotgun_full");
        return;
    }
    SetPlayerState(PLAYER_STATE_RELOADING, false);
    reloadSound1Played = reloadSound3Played = pumpSoundPlayed = false;
    // Silences the empty-gun reminder as soon as the reload begins.
    noAmmoTimer = 0;
}

void Player::ThrowGrenade() {
    if (!CanThrowGrenade() || grenades <= 0) return;
    if (state != PLAYER_STATE_IDLE) {
        // A flag, not a count: several requests during one shot or reload lead to one throw.
        grenadeQueued = true; // thrown when the shot or reload is over
        return;
    }
    SetPlayerState(PLAYER_STATE_THROWING_GRENADE, false);
    SetDirectionAngle(0);
    // The grenade is used up when the pin is pulled; it appears in the field when the hand
    // animation ends, about 3 x 0.05 = 0.15 s later.
    --grenades;
    grenadeQueued = false;
    Play("grenade_pin");
}

bool Player::Tick(float dt) {
    GameObject::Tick(dt);
    // The legs frame is read before the offset and transforms that use it. At zero lives all this
    // stops and just the death clock runs.
    if (lives > 0) {
        GetLegsFrameDisplayed(true);
        SetupBodyRelativePosition();
        UpdateBodyTransform();
        UpdateLeftHandTransform();
        UpdateRightHandTransform();
        TickSequences(dt);
    }
    if (IsDead()) deadTime += dt;
    return true;
}

void Player::TickSequences(float dt) {
    if (state == PLAYER_STATE_IDLE || state == PLAYER_STATE_THROWING_GRENADE) UpdateIdleFrames();
    // The body's animation running out marks the end of a shot or reload. Shells are filled only
    // then, all at once, so a reload in progress has added none.
    if ((state == PLAYER_STATE_FIRING || state == PLAYER_STATE_RELOADING) &&
        bodySprite->numberOfRunningActions() == 0) {
        if (state == PLAYER_STATE_RELOADING)
            shells = shellCapacity;
        else if (shells <= 0)
            noAmmoTimer = kNoAmmoFirstDelay;
        // Must come before the queued throw, since ThrowGrenade outside idle would merely set the
        // flag again.
        SetPlayerState(PLAYER_STATE_IDLE, false);
        if (grenadeQueued) ThrowGrenade();
    }
    if (state == PLAYER_STATE_FIRING) TickFiring();
    if (state == PLAYER_STATE_RELOADING) TickReloading();
    if (state == PLAYER_STATE_THROWING_GRENADE && rightHandSprite->numberOfRunningActions() == 0) {
        SetPlayerState(PLAYER_STATE_IDLE, false);
        if (PlayField* field = GetPlayField()) field->CreateGrenade(RangeRandom(0, 10));
        Play("grenade_throw");
    }
    TickNoAmmo(dt);
}

void Player::TickFiring() {
    if (!shellEjected && bodySprite->isFrameDisplayed(fireBodyFrames[1])) {
        shellEjected = true;
        if (PlayField* field = GetPlayField()) field->CreateShotgunShell();
    }
    if (!pumpSoundPlayed && bodySprite->isFrameDisplayed(fireBodyFrames[2])) {
        pumpSoundPlayed = true;
        Play("shotgun_pump");
    }
}

// Two shells go in, with the pump between them.
void Player::TickReloading() {
    // At most one sound starts per tick. Frames 0, 1 and 2 give shell, pump, shell, each guarded
    // by its own flag.
    if (!reloadSound1Played && bodySprite->isFrameDisplayed(reloadBodyFrames[0])) {
        reloadSound1Played = true;
        Play("shotgun_reload");
    } else if (!reloadSound3Played && bodySprite->isFrameDisplayed(reloadBodyFrames[2])) {
        reloadSound3Played = true;
        Play("shotgun_reload");
    } else if (!pumpSoundPlayed && bodySprite->isFrameDisplayed(reloadBodyFrames[1])) {
        pumpSoundPlayed = true;
        Play("shotgun_pump");
    }
}

void Player::TickNoAmmo(float dt) {
    if (noAmmoTimer <= 0) return;
    // After the last shell is fired the first reminder comes 0.5 s after the shot ends, and later
    // ones 3 s apart.
    noAmmoTimer -= dt;
    if (noAmmoTimer <= 0) {
        noAmmoTimer = kNoAmmoInterval;
        Play("noammo");
    }
}
