#pragma once
// Pellets placed by hand on a running game whose frame stands still: the test calls CheckCollisions itself,
// so nothing moves between the set-up and the hit. A fixture holds one over its layer.
#include "Game/objects/Bullet.h"
#include "Game/objects/Zombie.h"
#include "Game/play/PlayLayer.h"
#include "Game/play/PlaySetup.h"

namespace gametest {

class ShotFirer {
public:
    explicit ShotFirer(PlayLayer*& layer) : layer(layer) {}

    // A shot just fired: five pellets to be decided, no kills yet.
    void NewShot() { PlaySetup(*layer).Shot(0, 5); }
    // A pellet fired from `origin` that has flown to `tip`; it stands still (no direction).
    Bullet* Pellet(engine::Vec2 origin, engine::Vec2 tip) {
        Bullet* pellet = layer->CreateBullet(tip.x, tip.y);
        pellet->origin = origin;
        return pellet;
    }
    // A level pellet at height y from x0 to x1 (design units).
    Bullet* Level(float y, float x0, float x1) { return Pellet({x0, y}, {x1, y}); }
    static bool Spent(Bullet* pellet) { return pellet->removeRequested; }

    // A pellet of `damage` where the zombie is drawn (high above its position while airborne), dy above it.
    static void ShootWhereDrawn(Zombie* zombie, float dy, float damage = 1000) {
        const float y = zombie->IsFalling()     ? zombie->GetFallingZombiePositionY()
                        : zombie->IsJumpingIn() ? zombie->GetJumpingInZombiePositionY()
                                                : zombie->GetPositionY();
        zombie->TakeDamage({zombie->GetPositionX(), y + dy}, damage, false);
    }

private:
    PlayLayer*& layer;
};

} // namespace gametest
