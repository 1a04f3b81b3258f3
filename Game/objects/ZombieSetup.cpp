// The zombie's sprites and animations (built once), its kinds, its set-up for each use, and the small
// measures and sounds the behaviour and the hits share.
#include "Common/Geometry.h"
#include "Common/MyAnimate.h"
#include "Game/app/GameManager.h"
#include "Game/objects/ObjectSupport.h"
#include "Game/objects/PlayField.h"
#include "Game/objects/Player.h"
#include "Game/objects/Zombie.h"
#include "Game/play/DepthLayers.h"
#include "engine/actions/ActionManager.h"
#include "engine/actions/Animation.h"
#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Indexed by zombie type; a bombie has 50 more than the plain zombie of its type, as 150 against
// 100 for the first.
constexpr float kHitPoints[kZombieTypeCount] = {100, 125, 175};
constexpr float kBombieHitPoints[kZombieTypeCount] = {150, 175, 225};

// The array comes by reference, so its length is deduced. Null items are passed over, as an
// animation that could not be built leaves a null slot, and every slot ends null so that no
// released pointer stays behind.
template <class T, size_t N> void ReleaseAll(T* (&items)[N]) {
    for (T*& item : items) {
        if (item) item->release();
        item = nullptr;
    }
}

// Takes the zombie's own reference, so the action outlives each run on a sprite; the destructor
// gives it back. Null passes straight through.
engine::Action* Retained(engine::Action* action) {
    if (action) action->retain();
    return action;
}

engine::Action* Forever(MyAnimate* animate) {
    if (!animate) return nullptr;
    engine::RepeatForever* repeat = engine::RepeatForever::create(animate);
    if (repeat) repeat->setTag(0);
    return repeat;
}

// The buffer holds 31 characters and the terminator; snprintf would cut a longer name short. With
// "zombie%02d" the number 7 gives "zombie07".
void PlayNumberedSound(const char* format, int n) {
    char name[32];
    std::snprintf(name, sizeof name, format, n);
    GameManager::Instance()->PlaySound(name);
}

} // namespace

// The walks and throw1 are wrapped in a loop by Forever, the other actions are bare animations;
// both forms lead to the MyAnimate here. A null action gives null, since dynamic_cast passes null
// on, so callers test only the result.
MyAnimate* Zombie::InnerAnimate(engine::Action* action) {
    if (auto* repeat = dynamic_cast<engine::RepeatForever*>(action))
        return dynamic_cast<MyAnimate*>(repeat->getInnerAction());
    return dynamic_cast<MyAnimate*>(action);
}

// Pooled objects go after the manager, as its scenes release them.
PlayField* Zombie::GetPlayField() {
    GameManager* manager = GameManager::InstanceOrNull();
    return manager ? manager->GetPlayField() : nullptr;
}

Player* Zombie::GetPlayer() {
    PlayField* field = GetPlayField();
    return field ? field->GetPlayer() : nullptr;
}

Zombie* Zombie::create() {
    return engine::createAutoreleased<Zombie>();
}

// Gives back the references taken in init and BuildAnimations. A zombie whose init failed early
// holds nulls in places, hence the tests.
Zombie::~Zombie() {
    for (Actions* list :
         {&walkLowerActions, &walkUpperActions, &hit1Actions, &hit2Actions, &throw1Actions, &throw2Actions,
          &throw3Actions, &throw4Actions, &landingActions, &death1Actions, &death2Actions, &death3Actions,
          &death4Actions, &death5Actions, &death6Actions, &death7Actions})
        ReleaseAll(*list);
    ReleaseAll(walkEyeSprites);
    ReleaseAll(headSprites);
    ReleaseAll(headEyeSprites);
    ReleaseAll(throw1Animations);
    if (legsSprite) legsSprite->release();
}

// k counts from 0 but the picture names from 1, so k = 0 loads "zombie1_...". The walk and hit
// frame times are only starting values: Setup calls SetSpeedLevel, which sets both durations anew.
void Zombie::BuildAnimations(int k) {
    const int n = k + 1;
    walkLowerActions[k] =
        Retained(Forever(CreateFrameAnimate("zombie%d_walk_lower_%02d.psd", n, 1, 13, 0.069f, false)));
    walkUpperActions[k] =
        Retained(Forever(CreateFrameAnimate("zombie%d_walk_upper_%02d.psd", n, 1, 13, 0.069f, false)));
    hit1Actions[k] = Retained(CreateFrameAnimate("zombie%d_hit1_%02d.psd", n, 1, 2, 0.15f, true));
    hit2Actions[k] = Retained(CreateFrameAnimate("zombie%d_hit2_%02d.psd", n, 1, 2, 0.15f, true));
    MyAnimate* throw1 = CreateFrameAnimate("zombie%d_throw1_%02d.psd", n, 1, 6, 0.1f, false);
    // The bare animation is kept beside the loop built from it below. If throw1 is null, its
    // action slot becomes null too, as Forever and Retained hand null on.
    if (throw1) engine::assignRetained(throw1Animations[k], throw1->getAnimation());
    throw1Actions[k] = Retained(Forever(throw1));
    throw2Actions[k] = Retained(CreateFrameAnimate("zombie%d_throw2_%02d.psd", n, 1, 5, 0.1f, false));
    throw3Actions[k] = Retained(CreateFrameAnimate("zombie%d_throw3_%02d.psd", n, 1, 3, 0.1f, false));
    throw4Actions[k] = Retained(CreateFrameAnimate("zombie%d_throw4_%02d.psd", n, 1, 5, 0.1f, false));
    // Begins with picture 02, because ShowStateEntry shows 01 by itself on entering the falling
    // and jumping-in states.
    landingActions[k] = Retained(CreateFrameAnimate("zombie%d_falling_%02d.psd", n, 2, 8, 0.1f, false));
    death1Actions[k] = Retained(CreateFrameAnimate("zombie%d_death1_%02d.psd", n, 1, 8, 0.1f, false));
    death2Actions[k] = Retained(CreateFrameAnimate("zombie%d_death2_%02d.psd", n, 1, 11, 0.06f, false));
    death3Actions[k] = Retained(CreateFrameAnimate("zombie%d_death3_%02d.psd", n, 1, 8, 0.05f, false));
    death4Actions[k] = Retained(CreateFrameAnimate("zombie%d_death4_%02d.psd", n, 1, 7, 0.057f, false));
    death5Actions[k] = Retained(CreateFrameAnimate("zombie%d_death5_%02d.psd", n, 1, 6, 0.067f, false));
    death6Actions[k] = Retained(CreateFrameAnimate("zombie%d_death6_%02d.psd", n, 1, 5, 0.1f, false));
    death7Actions[k] = Retained(CreateFrameAnimate("zombie%d_death7_%02d.psd", n, 1, 6, 0.1f, false));
}

bool Zombie::init() {
    if (!GameObject::init()) return false;
    const float wu = Wu(), w = DesignWidth();
    SetBaseSprite(engine::Sprite::create());
    baseSprite->setScale(wu);
    engine::assignRetained(legsSprite, engine::Sprite::create());
    legsSprite->setScale(wu);

    // Every type is built here, since a pooled zombie is given its type anew at each spawn.
    for (int k = 0; k < kZombieTypeCount; ++k) {
        BuildAnimations(k);
        const int n = k + 1;
        engine::assignRetained(walkEyeSprites[k],
                               CreateFrameSprite(FrameName("zombie%d_walk_upper_01_eye.psd", n)));
        engine::assignRetained(headSprites[k], CreateFrameSprite(FrameName("zombie%d_head.psd", n)));
        engine::assignRetained(headEyeSprites[k], CreateFrameSprite(FrameName("zombie%d_head_eye.psd", n)));
        for (auto* eye : {walkEyeSprites[k], headEyeSprites[k]}) {
            eye->setFlipX(true);
            eye->setScale(wu);
        }
        // Needs no scale for rising: ShowStateEntry takes only its frame, and shows that on the
        // base sprite, which has its own scale.
        headSprites[k]->setFlipX(true);
    }

    deathDelay = 2;
    fadeTime = 1;
    throwSpeedMin = 600 * wu;
    throwSpeedMax = 700 * wu;
    throwArcMin = 250 * wu;
    throwArcMax = 350 * wu;
    throwStartMinX = w + 500 * wu;
    throwStartMaxX = w + 1000 * wu;
    // Heights relative to the zombie's position. The three bands meet without a gap, and from 105
    // down to -105 they span the 210 wu that Setup gives collisionHeight.
    headTop = 105 * wu;
    headBottom = 50 * wu;
    bodyTop = 50 * wu;
    bodyBottom = -22 * wu;
    legsTop = -22 * wu;
    legsBottom = -105 * wu;
    return true;
}

void Zombie::Setup(engine::Node* parent, int priority, int depthLayer) {
    GameObject::Setup(parent, priority);
    const float wu = Wu();
    // Must come before SetLayer: a pooled zombie may have ended its last life in the air, and
    // SetLayer would then leave it at its old height instead of on the ground line.
    state = ZOMBIE_STATE_NONE;
    walkingBack = false;
    isBombie = false;
    landingReported = false;
    deathDelay = 2;
    fadeTime = 1;
    rotationSpeed = 0;
    knockbackSpeed = 0;
    headHits = bodyHits = legHits = 0;
    boostSpeedLevel = 0;
    speedBonus = 0;
    voiceTimer = RangeRandom(5.0f, 10.0f);
    eyeFrame = -1;
    SetSpriteRelativePosition({0, 0});
    SetRotation(0);
    SetSpeedLevel(0);
    SetLayer(depthLayer);

    // The body goes one step above the legs, so it covers the joint; SpawnRisingZombie puts the
    // eyes higher still, at +4.
    const int z = GetZOrderForLayer(layer);
    parent->addChild(baseSprite, z + 2);
    parent->addChild(legsSprite, z + 1);

    collisionShapeType = COLLISION_SHAPE_RECT;
    // No frame is shown yet: measured here, the width would be that of whatever a pooled object showed in its
    // last life, and a game would play differently after another one. A new object's is 0, so every one's is.
    collisionWidth = 0;
    collisionHeight = 210 * wu;

    baseSprite->setVisible(true);
    baseSprite->setColor(engine::kWhite);
    legsSprite->setColor(engine::kWhite);
    // All types are whitened, not just the current one: a bombie tints the eyes of its own type,
    // and the next life may have another.
    for (auto* eye : headEyeSprites)
        eye->setColor(engine::kWhite);
}

// The eye sprites have a parent only if the zombie rose from a molehill, so each is tested. They
// are looked up by zombieType, which must therefore stay the same from spawn to cleanup. The
// sprites themselves survive for the next life through the references held here.
void Zombie::Cleanup() {
    if (legsSprite->getParent()) legsSprite->removeFromParentAndCleanup(true);
    for (auto* sprite : {walkEyeSprites[zombieType], headEyeSprites[zombieType]})
        if (sprite->getParent()) sprite->removeFromParentAndCleanup(true);
    GameObject::Cleanup();
}

// Reads isBombie, so that flag must be set first; otherwise a bombie would start with a plain
// zombie's hit points.
void Zombie::SetZombieType(EZombieType type) {
    zombieType = type;
    maxHitPoints = hitPoints = isBombie ? kBombieHitPoints[type] : kHitPoints[type];
}

void Zombie::SetSpeedLevel(int level) {
    speedLevel = std::clamp(level, 0, 10);
    speedX = (40 + 10 * float(speedLevel)) * Wu();
    const float walkCycle = (1800 - 90 * float(speedLevel)) / 1000;
    const float hitCycle = (400 - 20 * float(speedLevel)) / 1000;
    for (int k = 0; k < kZombieTypeCount; ++k) {
        for (engine::Action* walk : {walkLowerActions[k], walkUpperActions[k]})
            if (MyAnimate* animate = InnerAnimate(walk)) animate->SetAnimationDuration(walkCycle);
        for (engine::Action* hit : {hit1Actions[k], hit2Actions[k]})
            if (MyAnimate* animate = InnerAnimate(hit)) animate->SetAnimationDuration(hitCycle);
    }
}

void Zombie::SetLayer(int depthLayer) {
    layer = std::clamp(depthLayer, 0, 10);
    // In the air the height belongs to the fall, so only the layer changes; the new ground line
    // counts on landing.
    if (IsPrepareFalling() || IsPrepareJumpingIn() || IsFalling() || IsJumpingIn()) return;
    SetPositionY(GetOnGroundPositionY());
}

// Runs from 115 wu at layer 0 to 165 wu at layer 10.
float Zombie::GetOnGroundPositionY() {
    return (115 + 5 * float(layer)) * Wu();
}

void Zombie::SetFacingBackward(bool backward) {
    if (backward == walkingBack) return;
    walkingBack = backward;
    baseSprite->setFlipX(!walkingBack && !IsThrowing());
    legsSprite->setFlipX(!walkingBack);
}

// A sprite without a picture keeps its anchor on that axis.
void Zombie::SetAnchorPoint(engine::Sprite* sprite, float dx, float dy) {
    SetAnchorPointX(sprite, dx);
    SetAnchorPointY(sprite, dy);
}

// dx is in texture units from the picture's centre, while an anchor is a fraction of the width: 50
// on a picture 200 wide gives 50 / 200 + 0.5 = 0.75. Without a picture the width is 0 and the
// division would fail.
void Zombie::SetAnchorPointX(engine::Sprite* sprite, float dx) {
    const float width = sprite->getContentSize().width;
    if (width > 0) sprite->setAnchorPoint({dx / width + 0.5f, sprite->getAnchorPoint().y});
}

void Zombie::SetAnchorPointY(engine::Sprite* sprite, float dy) {
    const float height = sprite->getContentSize().height;
    if (height > 0) sprite->setAnchorPoint({sprite->getAnchorPoint().x, dy / height + 0.5f});
}

// The legs are a sibling of the base sprite, not its child, so they have to be moved along by
// hand.
void Zombie::OnPositionUpdated() {
    GameObject::OnPositionUpdated();
    legsSprite->setPosition(position);
}

// The legs run their own walk action, which must stop and resume with the game or they would fall
// out of step with the body.
void Zombie::OnGamePaused(bool paused) {
    GameObject::OnGamePaused(paused);
    if (legsSprite->numberOfRunningActions() == 0) return;
    auto& actions = engine::Director::instance().getActionManager();
    if (paused)
        actions.pauseTarget(legsSprite);
    else
        actions.resumeTarget(legsSprite);
}

// At the full height of 210 wu this is 84 wu.
float Zombie::GetThrowingZombieRadius() {
    return collisionHeight * 0.4f;
}

// 1 at the player, 0 at the right edge.
float Zombie::CalcDistanceScale() {
    Player* player = GetPlayer();
    const float playerX = player ? player->GetPositionX() : 0;
    // Falls below 0 while the zombie is still beyond the right edge. With a width of 1000 and the
    // player at 200, x = 600 gives 0.5 and x = 1200 gives -0.25. Without a player it measures from
    // the left edge.
    return 1 - std::abs(position.x - playerX) / (DesignWidth() - playerX);
}

// Only the horizontal distance counts: 1 at the point, 0.75 at 50 wu, 0 at 200 wu and negative
// beyond, which callers must allow for.
float Zombie::CalcExplodeDistanceScale(engine::Vec2 point) {
    return 1 - std::abs(position.x - point.x) / (200 * Wu());
}

void Zombie::PlayVoiceSound() {
    PlayNumberedSound("zombie%02d", RangeRandom(1, 10));
}

void Zombie::PlayDieSound() {
    PlayNumberedSound("zombie_die%02d", RangeRandom(1, 5));
}

void Zombie::PlayExplodeSmallSound() {
    GameManager::Instance()->PlaySound(RangeRandom(1, 100) >= 50 ? "explode_s2" : "explode_s1");
}

void Zombie::PlayExplodeBigSound() {
    GameManager::Instance()->PlaySound(RangeRandom(1, 100) >= 50 ? "explode_b2" : "explode_b1");
}
