// The five ways a zombie comes into the field, and the speed-ups the waves give it on the way.
#include "Common/Geometry.h"
#include "Game/objects/ObjectSupport.h"
#include "Game/objects/PlayField.h"
#include "Game/objects/Player.h"
#include "Game/objects/Zombie.h"
#include "Game/play/DepthLayers.h"
#include "engine/scene/Sprite.h"

#include <algorithm>

namespace {

constexpr int kRisingSpeedBonus[kZombieTypeCount] = {4, 5, 3};
constexpr engine::Color3B kBombieTint{255, 178, 178};

} // namespace

// Needs the type to be set already. Level 3 is stored as 4 for a fast zombie and 2 for a tough
// one; the result isn't clamped, so a tough zombie's 0 becomes -1.
void Zombie::SetBoostSpeedLevel(int level, float x) {
    if (zombieType == ZOMBIE_TYPE_FAST) ++level;
    if (zombieType == ZOMBIE_TYPE_TOUGH) --level;
    boostSpeedLevel = level;
    boostPositionX = x;
}

// Call it after SpawnThrowingZombie, which draws throwSpeed itself and would overwrite this one.
// Each level adds 10 wu/s, up to the cap of 1000.
void Zombie::SetupThrowingSpeed(int level) {
    const float wu = Wu();
    throwSpeed = std::min(RangeRandom(throwSpeedMin, throwSpeedMax) + float(level) * 10 * wu, 1000 * wu);
}

// The type comes before the state, whose entry picks the walk action by type. Only x is set, as
// Setup has already put the zombie on its ground line.
void Zombie::SpawnWalkingZombie(EZombieType type) {
    SetZombieType(type);
    SetZombieState(ZOMBIE_STATE_WALKING, true);
    walksOnGround = true;
    SetPositionX(DesignWidth() + GetHalfSizeX());
    baseSprite->setAnchorPoint({0.5f, 0.5f});
}

void Zombie::SpawnThrowingZombie(EZombieType type, bool arcFlag) {
    SetZombieType(type);
    const int variant = RangeRandom(1, 4);
    if (variant == 1) {
        SetZombieState(ZOMBIE_STATE_THROW1, true);
        rotationSpeed = -RangeRandom(10.0f, 50.0f);
    } else {
        // Relies on the throw states being consecutive: variant 3 gives THROW1 + 2, that is
        // THROW3.
        SetZombieState(EZombieState(ZOMBIE_STATE_THROW1 + variant - 1), true);
        rotationSpeed = 0;
    }
    walksOnGround = false;
    landed = false;
    // Replaces the hit points SetZombieType has just given, so it has to follow that call.
    maxHitPoints = hitPoints = 5;

    Player* player = GetPlayer();
    const engine::Vec2 target = player ? player->GetPosition() : engine::Vec2{};
    const float playerHalfHeight = player ? player->GetHalfSizeY() : 0;
    const float r = RangeRandom(0.0f, 1.0f);
    // The same r sets the start and the arc: r = 0 starts 500 wu past the edge with a 350 wu arc,
    // r = 1 starts 1000 wu past it with 250 wu.
    throwStart = {throwStartMinX + (throwStartMaxX - throwStartMinX) * r, target.y + playerHalfHeight * 0.5f};
    throwSpeed = std::min(RangeRandom(throwSpeedMin, throwSpeedMax), throwSpeedMax);
    throwDistance = throwStart.x - target.x;
    throwTravelled = 0;
    // From farther away the arc is lower.
    throwArcHeight = arcFlag ? RangeRandom(GetHalfSizeY() * 0.5f, GetHalfSizeY())
                             : throwArcMin + (throwArcMax - throwArcMin) * (1 - r);
    SetPosition(throwStart);
    baseSprite->setAnchorPoint({0.5f, 0.5f});
}

// Hangs from a pivot above the screen and swings down into view.
void Zombie::SpawnFallingZombie(EZombieType type, float x) {
    const float wu = Wu();
    SetZombieType(type);
    SetZombieState(ZOMBIE_STATE_PREPARE_FALLING, true);
    walksOnGround = true;
    landed = false;
    SetPosition({x, DesignHeight() - (GetHalfSizeY() - 25 * wu)});
    speedY = 100 * wu;
    SetRotation(-135);
    // Offset and anchor name the same pivot, so unrotated they cancel out and the picture sits on
    // the position. Both follow SetZombieState, which resets the anchor and shows the frame it is
    // measured on.
    SetSpriteRelativePosition({68 * wu, 103 * wu});
    SetAnchorPoint(baseSprite, 68, 103);
}

// Swings in at the top left, facing away, tinted red.
void Zombie::SpawnBombieZombie(EZombieType type) {
    const float wu = Wu();
    walksOnGround = true;
    // Set before SetZombieType, which reads it to choose the hit points.
    isBombie = true;
    landed = false;
    SetZombieType(type);
    SetZombieState(ZOMBIE_STATE_PREPARE_JUMPING_IN, true);
    SetFacingBackward(true);
    SetPosition({GetSizeX() * 0.75f, DesignHeight() - (GetHalfSizeY() - 25 * wu)});
    speedY = 100 * wu;
    SetRotation(135);
    SetSpriteRelativePosition({-68 * wu, 103 * wu});
    SetAnchorPoint(baseSprite, -68, 103);
    baseSprite->setColor(kBombieTint);
    legsSprite->setColor(kBombieTint);
    headEyeSprites[type]->setColor(kBombieTint);
}

// Starts below the molehill line with nothing showing; the head comes up to peek.
void Zombie::SpawnRisingZombie(EZombieType type, float x, bool facingPlayer) {
    const float wu = Wu();
    walksOnGround = true;
    risesFacingPlayer = facingPlayer;
    SetZombieType(type);
    SetZombieState(ZOMBIE_STATE_PREPARE_RISING, true);
    if (RangeRandom(1, 100) <= 49) SetFacingBackward(true);
    // Exactly the molehill line, so the visible height and the collision height both start at 0.
    SetPosition({x, GetOnGroundPositionY() - 76.8f * wu});
    // Must be positive: TickPrepareRising takes zero or less as already up and peeking.
    speedY = 400 * wu;
    collisionWidth = GetSizeX() * 0.25f;
    collisionHeight = 0;
    // Clips against risingClipRect, which entering the state has just stored.
    SetRisingTextureHeight(0);

    const int z = ::GetZOrderForLayer(layer) + 4;
    for (engine::Sprite* eye : {headEyeSprites[type], walkEyeSprites[type]}) {
        if (!eye->getParent()) parentNode->addChild(eye, z);
        eye->setVisible(false);
    }
    eyeFrame = 0;
    turnTimer = RangeRandom(1.0f, 1.5f);
    speedBonus = kRisingSpeedBonus[type];
}
