#pragma once
// The shotgunner at the left of the playfield. The legs are the base sprite; body and hands are sprites
// whose transforms the player computes each frame so that they turn about fixed pivots with the aim.
// Keeps the lives, shells and grenades and runs the fire, reload and throw sequences.
#include "Common/GameObject.h"
#include "Common/RunStatics.h"

namespace engine {
class RepeatForever;
class SpriteFrame;
} // namespace engine
class MyAnimate;
class MySprite;
class PlayField;

class Player : public GameObject {
public:
    enum EPlayerState {
        PLAYER_STATE_WAITING = 0, // frozen under a new game's tutorial until the game is resumed
        PLAYER_STATE_IDLE = 1,
        PLAYER_STATE_FIRING = 2,
        PLAYER_STATE_RELOADING = 3,
        PLAYER_STATE_THROWING_GRENADE = 4,
        PLAYER_STATE_DEAD = 5,
    };

    static constexpr int kIdleFrames = 8; // of the legs, and so of the idle body and hands
    // Supplies: what a new game starts with and how far the items raise them.
    static constexpr int kStartLives = 3, kLifeLimit = 5;
    static constexpr int kStartShellCapacity = 3, kShellLimit = 10;
    static constexpr int kMaxGrenades = 5;

    static Player* create();
    ~Player() override;

    bool init() override;
    void Setup(engine::Node* parent, int priority) override;
    void Cleanup() override;
    void OnGamePaused(bool paused) override;
    bool Tick(float dt) override;

    // How far the gun turns, in degrees; positive aims upwards.
    static constexpr float kLowestAim = -20;
    static constexpr float kHighestAim = 50;
    // Limited to [kLowestAim, kHighestAim], then split evenly between body and hands.
    void SetDirectionAngle(float angle);
    // The wobble of the gun with the legs' idle frame.
    float GetShotgunRelativeAngle();
    // The angle the pellets fly along.
    float GetShotgunAngle();
    bool CanFire() const { return state == PLAYER_STATE_IDLE; }
    bool CanReload() const { return state == PLAYER_STATE_IDLE; }
    bool CanThrowGrenade() const {
        return state == PLAYER_STATE_IDLE || state == PLAYER_STATE_FIRING || state == PLAYER_STATE_RELOADING;
    }
    bool IsDead() const { return state == PLAYER_STATE_DEAD; }

    void Fire();
    void Reload();
    void ThrowGrenade();
    void TakeDamage();
    void AcquireItem(int kind);

    void SetPlayerState(EPlayerState s, bool force);
    int GetLegsFrameDisplayed(bool force);
    void UpdateIdleFrames();
    void SetupBodyRelativePosition();
    void UpdateBodyTransform();
    void UpdateLeftHandTransform();
    void UpdateRightHandTransform();
    // What a tap reloads on: the standing figure as drawn, boots to cap, without the gun held out in front
    // (the legs' picture is far wider). Placed with the legs and shown while they are.
    engine::Node* GetTouchArea();

    EPlayerState state = PLAYER_STATE_WAITING;
    float bodyAngle = 0;
    engine::Vec2 bodyPivot;  // relative to the body sprite's centre
    engine::Vec2 bodyOffset; // body centre relative to position; y bobs with the legs
    float handsAngle = 0;
    engine::Vec2 handsPivot;                         // relative to each hand sprite's centre
    engine::Vec2 muzzleOffset;                       // in hand coordinates
    MySprite* bodySprite = nullptr;                  // retained
    MySprite* leftHandSprite = nullptr;              // retained
    MySprite* rightHandSprite = nullptr;             // retained
    engine::RepeatForever* idleLegsAction = nullptr; // retained
    MyAnimate* fireBodyAction = nullptr;             // retained, as are the other animations
    MyAnimate* fireLeftHandAction = nullptr;
    MyAnimate* fireRightHandAction = nullptr;
    MyAnimate* reloadBodyAction = nullptr;
    MyAnimate* reloadLeftHandAction = nullptr;
    MyAnimate* reloadRightHandAction = nullptr;
    MyAnimate* grenadeRightHandAction = nullptr;
    int lives = 3;
    int maxLives = 3;
    int shells = 3;
    int shellCapacity = 3;
    int grenades = 0;
    int maxGrenades = 5;
    bool grenadeQueued = false;
    bool shellEjected = false;
    bool pumpSoundPlayed = false;
    bool reloadSound1Played = false, reloadSound3Played = false;
    float deadTime = 0;
    float noAmmoTimer = 0; // countdown to the next empty-gun reminder; 0 = off
    int legsFrame = -1;    // idle-legs frame 0..7 last seen, -1 = none yet

    // The last legs frame the idle body and hands were matched to, shared by every player.
    static RunStatic<int> lastIdleLegsFrame;

private:
    enum { IDLE_LEGS, IDLE_BODY, IDLE_LEFT_HAND, IDLE_RIGHT_HAND, IDLE_PARTS };

    // The frames the per-frame checks compare against, looked up once (retained; null when missing).
    void LookUpFrames();
    engine::SpriteFrame* idleFrames[IDLE_PARTS][kIdleFrames] = {};
    engine::SpriteFrame* fireBodyFrames[5] = {};
    engine::SpriteFrame* reloadBodyFrames[4] = {};
    engine::Node* touchArea = nullptr; // retained

    PlayField* GetPlayField();
    void StartIdleLegs();
    // Body and hands turn about their pivots: the transform of a part whose own turn (hands only) comes
    // after the body's.
    void UpdatePartTransform(MySprite* sprite, bool isHand);
    void TickSequences(float dt);
    void TickFiring();
    void TickReloading();
    void TickNoAmmo(float dt);
    void SpillBlood();
};
