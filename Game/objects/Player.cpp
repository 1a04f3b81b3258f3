// The player's sprites and animations, built once, and its set-up for every game.
#include "Game/objects/Player.h"

#include "Common/MyAnimate.h"
#include "Game/app/GameManager.h"
#include "Game/objects/MySprite.h"
#include "Game/objects/ObjectSupport.h"
#include "Game/objects/PlayField.h"
#include "engine/actions/Action.h"
#include "engine/core/Director.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"

namespace {

// Builds the player's four sprites, their animations and the tap area once in init, then resets
// supplies, aim and state in each Setup, so one object can serve game after game. The legs are the
// base sprite and set the pace: the frame they show decides the body's bob and the idle frame of
// the other parts. Setup therefore reads the legs frame first, then the body offset, then the
// three transforms. What init retains is held until the destructor, while Cleanup just takes the
// sprites off their parent.
constexpr int kLegsZ = 80, kLeftHandZ = 81, kBodyZ = 82, kRightHandZ = 83;
constexpr float kFireDelay = 0.06f, kReloadDelay = 0.1f, kGrenadeDelay = 0.05f, kIdleDelay = 0.1f;
// The standing figure as drawn, heel to toe and sole to cap, about the player's position: the ground right
// of the boots stays open for shots at the zombies that get that close.
constexpr engine::Rect kFigure(-71, -133, 104, 208);

// An empty sprite stands in for a missing frame, so the player still works (and draws nothing there).
MySprite* CreatePartSprite(const char* frameName) {
    MySprite* sprite = MySprite::createWithSpriteFrameName(frameName);
    if (!sprite) {
        // The new sprite starts with one reference; autorelease gives that to the pool, so both
        // paths return a sprite the caller must retain to keep.
        sprite = new MySprite();
        sprite->init();
        sprite->autorelease();
    }
    sprite->setScale(Wu());
    return sprite;
}

// Takes the pointer by reference so that the member itself becomes null and a second call does
// nothing.
template <class T> void Release(T*& p) {
    if (p) p->release();
    p = nullptr;
}

} // namespace

RunStatic<int> Player::lastIdleLegsFrame{-1}; // remembered for one run only

Player* Player::create() {
    return engine::createAutoreleased<Player>();
}

// Every pointer released here starts as null in the class, so a player whose init stopped early
// gives back just what it had retained.
Player::~Player() {
    Release(bodySprite);
    Release(leftHandSprite);
    Release(rightHandSprite);
    Release(idleLegsAction);
    Release(fireBodyAction);
    Release(fireLeftHandAction);
    Release(fireRightHandAction);
    Release(reloadBodyAction);
    Release(reloadLeftHandAction);
    Release(reloadRightHandAction);
    Release(grenadeRightHandAction);
    Release(touchArea);
    for (auto& part : idleFrames)
        for (auto*& frame : part)
            Release(frame);
    for (auto*& frame : fireBodyFrames)
        Release(frame);
    for (auto*& frame : reloadBodyFrames)
        Release(frame);
}

// File numbers start at 1 and array indexes at 0: idleFrames[IDLE_LEGS][0] holds
// player_idle_legs_01.psd.
void Player::LookUpFrames() {
    auto& cache = engine::SpriteFrameCache::instance();
    auto lookUp = [&](engine::SpriteFrame*& slot, const char* format, int n) {
        engine::assignRetained(slot, cache.spriteFrameByName(FrameName(format, n)));
    };
    const char* idle[IDLE_PARTS] = {"player_idle_legs_%02d.psd", "player_idle_body_%02d.psd",
                                    "player_idle_lefthand_%02d.psd", "player_idle_righthand_%02d.psd"};
    for (int part = 0; part < IDLE_PARTS; ++part)
        for (int i = 0; i < kIdleFrames; ++i)
            lookUp(idleFrames[part][i], idle[part], i + 1);
    for (int i = 0; i < 5; ++i)
        lookUp(fireBodyFrames[i], "player_fire_body_%02d.psd", i + 1);
    for (int i = 0; i < 4; ++i)
        lookUp(reloadBodyFrames[i], "player_reload_body_%02d.psd", i + 1);
}

bool Player::init() {
    if (!GameObject::init()) return false;
    const float wu = Wu();
    // The offsets are multiplied by wu once, here. UpdatePartTransform applies the pivots after
    // its own scaling step, so scaling them again there would move the turning points.
    bodyPivot = engine::Vec2(-24, -30) * wu;
    handsPivot = engine::Vec2(-32, 16) * wu;
    muzzleOffset = engine::Vec2(82, -16) * wu;

    SetBaseSprite(CreateFrameSprite("player_idle_legs_01.psd"));
    baseSprite->setScale(wu);
    engine::assignRetained(touchArea, engine::Node::create());
    // The size stays unscaled at 104 by 208 because setScale below applies wu. The centred anchor
    // lets GetTouchArea place the area by its middle.
    touchArea->setContentSize(kFigure.size);
    touchArea->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    touchArea->setScale(wu);
    engine::assignRetained(bodySprite, CreatePartSprite("player_idle_body_01.psd"));
    engine::assignRetained(leftHandSprite, CreatePartSprite("player_idle_lefthand_01.psd"));
    engine::assignRetained(rightHandSprite, CreatePartSprite("player_idle_righthand_01.psd"));

    MyAnimate* legs = CreateFrameAnimate("player_idle_legs_%02d.psd", -1, 1, 8, kIdleDelay, false);
    // Eight frames of 0.1 s make a 0.8 s cycle.
    engine::assignRetained(idleLegsAction, engine::RepeatForever::create(legs));
    idleLegsAction->setTag(0);
    // Retained because stopAllActions drops a sprite's hold on its action, and the same animation
    // has to run again for the next shot.
    auto animate = [](MyAnimate*& slot, const char* format, int frames, float delay) {
        engine::assignRetained(slot, CreateFrameAnimate(format, -1, 1, frames, delay, true));
    };
    // The three fire animations share frame count and delay, 5 x 0.06 = 0.3 s, so the parts stay
    // in step and TickSequences can watch the body alone for the end. The reload set does the same
    // with 4 x 0.1 = 0.4 s.
    animate(fireBodyAction, "player_fire_body_%02d.psd", 5, kFireDelay);
    animate(fireLeftHandAction, "player_fire_lefthand_%02d.psd", 5, kFireDelay);
    animate(fireRightHandAction, "player_fire_righthand_%02d.psd", 5, kFireDelay);
    animate(reloadBodyAction, "player_reload_body_%02d.psd", 4, kReloadDelay);
    animate(reloadLeftHandAction, "player_reload_lefthand_%02d.psd", 4, kReloadDelay);
    animate(reloadRightHandAction, "player_reload_righthand_%02d.psd", 4, kReloadDelay);
    animate(grenadeRightHandAction, "player_grenade_righthand_%02d.psd", 3, kGrenadeDelay);

    LookUpFrames();
    SetPosition(engine::Vec2(120, 165) * wu);
    return true;
}

// Worked out anew on each call from the legs' position. The middle of kFigure is (-71 + 52, -133 +
// 104) = (-19, -29), so the area's centre lies 19 units left of the player and 29 below, times wu.
engine::Node* Player::GetTouchArea() {
    if (!touchArea || !baseSprite) return nullptr;
    const engine::Vec2 centre(kFigure.getMidX(), kFigure.getMidY());
    touchArea->setPosition(baseSprite->getPosition() + centre * Wu());
    touchArea->setVisible(baseSprite->isVisible());
    return touchArea;
}

// The player goes after the manager, as its scenes release it.
PlayField* Player::GetPlayField() {
    // Null when either the manager or its field is absent, so callers check the result before
    // using it.
    GameManager* manager = GameManager::InstanceOrNull();
    return manager ? manager->GetPlayField() : nullptr;
}

// Stopping first keeps the single retained action from being started on the legs twice, as both
// Setup and the first resume come through here.
void Player::StartIdleLegs() {
    baseSprite->stopAllActions();
    baseSprite->runAction(idleLegsAction);
}

void Player::Setup(engine::Node* parent, int priority) {
    GameObject::Setup(parent, priority);
    // The z values put the left hand behind the body and the right hand in front of it, with the
    // legs at the back.
    parent->addChild(baseSprite, kLegsZ);
    parent->addChild(leftHandSprite, kLeftHandZ);
    parent->addChild(bodySprite, kBodyZ);
    parent->addChild(rightHandSprite, kRightHandZ);
    // Death hides all four sprites, so a player used again must be shown again.
    for (engine::Node* sprite : {(engine::Node*)baseSprite, (engine::Node*)leftHandSprite,
                                 (engine::Node*)bodySprite, (engine::Node*)rightHandSprite})
        sprite->setVisible(true);
    // Forgets the last game's frame before the state is set, so that UpdateIdleFrames looks at the
    // legs afresh instead of trusting an old index.
    legsFrame = -1;

    GameManager* manager = GameManager::Instance();
    PlayField* field = GetPlayField();
    const bool tutorialsDone = manager->getTutorialDone() && manager->getTutorialGrenadeDone();
    // The player waits only in a new game with at least one of the two tutorials still to do;
    // without a field he goes straight to idle.
    if (tutorialsDone || !(field && field->IsNewGame())) {
        StartIdleLegs();
        // Forced, because the state left from an earlier game may already be idle and
        // SetPlayerState would otherwise return without stopping old animations.
        SetPlayerState(PLAYER_STATE_IDLE, true);
    } else {
        state = PLAYER_STATE_WAITING;
        baseSprite->stopAllActions();
        if (engine::SpriteFrame* frame = idleFrames[IDLE_LEGS][0]) baseSprite->setDisplayFrame(frame);
    }

    maxGrenades = kMaxGrenades;
    maxLives = kStartLives;
    shellCapacity = kStartShellCapacity;
    bodyAngle = handsAngle = 0;
    lives = kStartLives;
    shells = kStartShellCapacity;
    grenades = 0;
    grenadeQueued = false;
    deadTime = 0;
    noAmmoTimer = 0;

    // Places the parts now instead of at the first Tick. The order matters: the offset depends on
    // the legs frame, and the transforms on the offset and the angles reset above.
    GetLegsFrameDisplayed(true);
    SetupBodyRelativePosition();
    UpdateBodyTransform();
    UpdateLeftHandTransform();
    UpdateRightHandTransform();
    UpdateIdleFrames();
}

// The sprites stay retained after removal, ready for the next Setup. The parent check covers a
// part that was never added.
void Player::Cleanup() {
    for (engine::Node* sprite :
         {(engine::Node*)bodySprite, (engine::Node*)leftHandSprite, (engine::Node*)rightHandSprite})
        if (sprite->getParent()) sprite->removeFromParentAndCleanup(true);
    GameObject::Cleanup();
}

void Player::OnGamePaused(bool paused) {
    GameObject::OnGamePaused(paused);
    // The turning parts freeze too: a shot or reload paused half-way finishes, with its shell and
    // sounds, only after the game resumes.
    auto& actions = engine::Director::instance().getActionManager();
    for (engine::Node* part :
         {static_cast<engine::Node*>(bodySprite), static_cast<engine::Node*>(leftHandSprite),
          static_cast<engine::Node*>(rightHandSprite)}) {
        if (paused)
            actions.pauseTarget(part);
        else
            actions.resumeTarget(part);
    }
    // The first resume ends the tutorial wait: the legs start to move and the player can fire.
    // Other states carry on where they stopped.
    if (!paused && state == PLAYER_STATE_WAITING) {
        StartIdleLegs();
        SetPlayerState(PLAYER_STATE_IDLE, true);
    }
}
