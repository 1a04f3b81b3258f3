#pragma once
// One enemy: its kind, the sprites and animations it builds once, and its set-up for each use. Upper body
// is the base sprite; a second sprite draws the legs.
#include "Common/GameObject.h"
#include "Game/objects/ZombieTypes.h"

namespace engine {
class Action;
class Animation;
class RepeatForever;
class Sprite;
} // namespace engine
class MyAnimate;
class Player;
class PlayField;

class Zombie : public GameObject {
public:
    enum EZombieState {
        ZOMBIE_STATE_NONE = 0,
        ZOMBIE_STATE_WALKING = 1,
        ZOMBIE_STATE_HIT = 2,
        ZOMBIE_STATE_THROW1 = 3,
        ZOMBIE_STATE_THROW2 = 4,
        ZOMBIE_STATE_THROW3 = 5,
        ZOMBIE_STATE_THROW4 = 6,
        ZOMBIE_STATE_PREPARE_FALLING = 7,
        ZOMBIE_STATE_PREPARE_JUMPING_IN = 8,
        ZOMBIE_STATE_PREPARE_RISING = 9,
        ZOMBIE_STATE_FALLING = 10,
        ZOMBIE_STATE_JUMPING_IN = 11,
        ZOMBIE_STATE_RISING = 12,
        ZOMBIE_STATE_DEAD = 13,
        ZOMBIE_STATE_DEATH1 = 14,
        ZOMBIE_STATE_DEATH2 = 15,
        ZOMBIE_STATE_DEATH3 = 16,
        ZOMBIE_STATE_DEATH4 = 17,
        ZOMBIE_STATE_DEATH5 = 18,
        ZOMBIE_STATE_DEATH6 = 19,
        ZOMBIE_STATE_DEATH7 = 20,
        ZOMBIE_STATE_EXPLODED = 21,
        ZOMBIE_STATE_EXPLODED2 = 22,
        ZOMBIE_STATE_EXPLODED3 = 23,
    };

    static Zombie* create();
    ~Zombie() override;

    bool init() override;
    void Cleanup() override;
    void OnGamePaused(bool paused) override;
    void OnPositionUpdated() override;
    bool Tick(float dt) override;
    using GameObject::Setup;
    virtual void Setup(engine::Node* parent, int priority, int layer);

    void SetZombieType(EZombieType type);
    void SetSpeedLevel(int level);
    // Applied once the zombie walks past x: +1 for the fast kind, -1 for the tough one.
    void SetBoostSpeedLevel(int level, float x);
    void SetupThrowingSpeed(int level);
    float GetThrowingZombieRadius();
    float CalcDistanceScale();
    float CalcExplodeDistanceScale(engine::Vec2 point);
    void PlayVoiceSound();
    void PlayDieSound();
    void PlayExplodeSmallSound();
    void PlayExplodeBigSound();

    // The five ways into the field; each follows Setup.
    void SpawnWalkingZombie(EZombieType type);
    void SpawnThrowingZombie(EZombieType type, bool arcFlag);
    void SpawnFallingZombie(EZombieType type, float x);
    void SpawnBombieZombie(EZombieType type);
    void SpawnRisingZombie(EZombieType type, float x, bool facingPlayer);

    void SetZombieState(EZombieState state, bool force);
    // The y the hit tests use while the zombie is in the air.
    float GetFallingZombiePositionY();
    float GetJumpingInZombiePositionY();
    void SetLayer(int layer);
    float GetOnGroundPositionY();
    void SetFacingBackward(bool backward);
    void SetAnchorPoint(engine::Sprite* sprite, float dx, float dy);
    void SetAnchorPointX(engine::Sprite* sprite, float dx);
    void SetAnchorPointY(engine::Sprite* sprite, float dy);

    bool IsDead() const { return state >= ZOMBIE_STATE_DEAD && state <= ZOMBIE_STATE_EXPLODED3; }
    bool IsThrowing() const { return state >= ZOMBIE_STATE_THROW1 && state <= ZOMBIE_STATE_THROW4; }
    bool IsFalling() const { return state == ZOMBIE_STATE_FALLING; }
    bool IsJumpingIn() const { return state == ZOMBIE_STATE_JUMPING_IN; }
    bool IsPrepareFalling() const { return state == ZOMBIE_STATE_PREPARE_FALLING; }
    bool IsPrepareJumpingIn() const { return state == ZOMBIE_STATE_PREPARE_JUMPING_IN; }
    bool IsPrepareRising() const { return state == ZOMBIE_STATE_PREPARE_RISING; }
    bool IsRising() const { return state == ZOMBIE_STATE_RISING; }
    bool IsWalkingBack() const { return state == ZOMBIE_STATE_WALKING && walkingBack; }
    bool IsLanding();

    // A hit at `point`; callers ask IsDead() afterwards.
    void TakeDamage(engine::Vec2 point, float damage, bool isBlast);
    // A blast's hit, its height kept within the body.
    void TakeDamage(float x, float y, float damage);
    // Blown to pieces at height y: the body parts of the first or second kind, or a bombie's burst.
    void Explode(float y);
    void Explode2(float y);
    void Explode3(float y);
    void SpawnExplodeBlood(float y);

    // The play layer's kill reports.
    using KillReport = void (PlayField::*)(Zombie*);
    enum EKnockback { KNOCKBACK_NONE, KNOCKBACK_SLOW, KNOCKBACK_FAST };
    // What a killing blow on the ground (or while landing) leads to, decided before any of it happens.
    struct KillPlan {
        KillReport reports[2] = {}; // in the order they are sent
        int reportCount = 0;
        int reportsBeforeDeath = 0; // sent while the zombie still stands
        EZombieState death = ZOMBIE_STATE_DEAD;
        EKnockback knockback = KNOCKBACK_NONE;
        bool explodeSound = false;
    };
    KillPlan PlanGroundKill(bool isBlast);

    using Actions = engine::Action* [kZombieTypeCount]; // one per kind, retained
    using Sprites = engine::Sprite* [kZombieTypeCount]; // one per kind, retained

    EZombieType zombieType = ZOMBIE_TYPE_NORMAL;
    EZombieState state = ZOMBIE_STATE_NONE;
    Actions walkLowerActions = {}, walkUpperActions = {};
    Actions hit1Actions = {}, hit2Actions = {};
    Actions throw1Actions = {};
    Actions throw2Actions = {}, throw3Actions = {}, throw4Actions = {};
    Actions landingActions = {};
    Actions death1Actions = {}, death2Actions = {}, death3Actions = {}, death4Actions = {};
    Actions death5Actions = {}, death6Actions = {}, death7Actions = {};
    engine::Sprite* legsSprite = nullptr; // retained
    Sprites walkEyeSprites = {};
    Sprites headSprites = {};
    Sprites headEyeSprites = {};
    engine::Animation* throw1Animations[kZombieTypeCount] = {}; // retained
    bool walksOnGround = true;
    bool walkingBack = false;
    bool isBombie = false;
    float deathDelay = 2;
    float fadeTime = 1;
    int layer = 0;
    int speedLevel = 0;
    float walkBackTimer = 0;
    int speedBonus = 0;
    bool risesFacingPlayer = false;
    float peekTimer = 0, blinkTimer = 0, turnTimer = 0;
    int blinkCount = 0, blinkTarget = 0;
    float voiceTimer = 0;
    float knockbackSpeed = 0;
    bool landingReported = false;
    int eyeFrame = -1;
    float hitPoints = 0, maxHitPoints = 0;
    engine::Vec2 throwStart;
    float throwSpeed = 0, throwArcHeight = 0, throwDistance = 0, throwTravelled = 0;
    float throwSpeedMin = 0, throwSpeedMax = 0;
    float throwArcMin = 0, throwArcMax = 0;
    float throwStartMinX = 0, throwStartMaxX = 0;
    int headHits = 0, bodyHits = 0, legHits = 0;
    int boostSpeedLevel = 0;
    float boostPositionX = 0;
    float headTop = 0, headBottom = 0, bodyTop = 0, bodyBottom = 0, legsTop = 0, legsBottom = 0;
    bool landed = false;
    engine::Rect risingClipRect;

private:
    void BuildAnimations(int kind);
    static MyAnimate* InnerAnimate(engine::Action* action);
    static PlayField* GetPlayField();
    static Player* GetPlayer();

    // SetZombieState's parts: what the upper body shows, the legs, the pivot of the pose.
    void ShowStateEntry(EZombieState s);
    void StartUpperAnimation(engine::Action* action);
    void UpdateLegsForState();
    void SetStateAnchor();

    // Tick by state; false ends the zombie.
    bool TickWalking(float dt);
    void UpdateWalkEye();
    void TickThrowing(float dt);
    void TickThrowingVariant();
    void TickPrepareFalling(float dt);
    void TickFalling(float dt);
    void TickPrepareJumpingIn(float dt);
    void TickJumpingIn(float dt);
    void StartLanding();
    // True the first time the landing animation shows its frame 2.
    bool IsFirstTouchdown();
    void TickPrepareRising(float dt);
    void TickPeeking(float dt);
    void StartRising();
    void TickRising(float dt);
    bool TickDeath(float dt);
    float GetMolehillLineY();
    // Shows only what stands above the molehill line at height y.
    void ClipRisingBody(float y);
    void SetRisingTextureHeight(float height);
    float GetAirborneHitY(bool airborne);

    // TakeDamage's parts, in the order they happen.
    struct Hit {
        engine::Vec2 point;
        float y = 0; // the zombie's height for this hit
        bool isBlast = false, fromRight = false, headZone = false;
    };
    // Takes the hit points by situation and zone; false for a pellet that misses every zone.
    bool LoseHitPoints(Hit& hit, float d);
    bool LosePelletHitPoints(Hit& hit, float d);
    void Die(const Hit& hit);
    void CarryOut(const KillPlan& plan, const Hit& hit);
    void Report(KillReport report);
    float KnockbackSpeed(EKnockback knockback, const Hit& hit);
    void BlastAround(float y);
    bool Flinches();
    // Death2, death6 and death7 lose the head.
    void SeverHead(const Hit& hit);
    void Bleed(const Hit& hit);
    void SprayHitBlood(const Hit& hit);
    void BurstHead();
    float BloodGroundY();
};
