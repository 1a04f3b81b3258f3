#include "Game/objects/Explosion.h"

#include "Common/MyAnimate.h"
#include "Game/objects/ObjectSupport.h"
#include "Game/play/DepthLayers.h"
#include "engine/actions/Animation.h"
#include "engine/scene/Sprite.h"

namespace {
constexpr int kFrames = 20;
constexpr float kFrameDelay = 0.03f;
constexpr float kBlastScale = 3.0f;
} // namespace

Explosion* Explosion::create() {
    return engine::createAutoreleased<Explosion>();
}

Explosion::~Explosion() {
    if (explodeAnimation) explodeAnimation->release();
}

bool Explosion::init() {
    if (!GameObject::init()) return false;
    SetBaseSprite(engine::Sprite::create());
    baseSprite->setScale(Wu());
    engine::Animate* animate =
        CreateFrameAnimate("grenade_explosion%02d.png", -1, 1, kFrames, kFrameDelay, false);
    engine::assignRetained(explodeAnimation, animate);
    return true;
}

void Explosion::Setup(engine::Node* parent, int priority, int, int) {
    GameObject::Setup(parent, priority);
    baseSprite->setAnchorPoint({0.5f, 0.15f});
    if (explodeAnimation) {
        // A fireball from the pool still shows its last picture, and one set up during the frame's updates
        // is drawn before its animation first steps.
        const auto& frames = explodeAnimation->getAnimation()->getFrames();
        if (!frames.empty()) baseSprite->setDisplayFrame(frames.front().spriteFrame);
        baseSprite->runAction(explodeAnimation);
    }
    baseSprite->setScale(kBlastScale);
    parent->addChild(baseSprite, GetZOrderForLayer(0) + 6);
}

// Gone in the frame after the animation ends.
bool Explosion::Tick(float dt) {
    return GameObject::Tick(dt) && baseSprite->numberOfRunningActions() > 0;
}
