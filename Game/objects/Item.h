#pragma once
// A pick-up that sails across the upper playfield; shooting it collects it.
#include "Common/GameObject.h"

enum EItemType {
    ITEM_LIFE = 0,
    ITEM_BULLET = 1,
    ITEM_BONUS_POINTS1 = 2,
    ITEM_BONUS_POINTS2 = 3,
    ITEM_BONUS_POINTS3 = 4,
    ITEM_BONUS_POINTS4 = 5,
    ITEM_GRENADE = 6,
};

class Item : public GameObject {
public:
    static Item* create();

    bool init() override;
    bool Tick(float dt) override;
    // Retiring while still in flight means nobody shot it: it was lost.
    void MoveToTrash() override;
    using GameObject::Setup;
    virtual void Setup(engine::Node* parent, int priority, int kind);

    // The flight speed of the kind; life and shell items speed up with the wave.
    void SetupSpeed(int wave);
    // Collected: stops turning, then shrinks and fades away; no longer hit-able.
    void FadeOut();

    static const char* GetFrameName(int kind);

    EItemType kind = ITEM_LIFE;
    bool isFadingOut = false;
    // Set when the item retired without being collected (flew off the left edge); kept until the next Setup.
    bool isLost = false;
    engine::Vec2 startPosition;
    float flightSpeed = 0;
    float arcHeight = 0;
    float pathLength = 0;
    float distanceTravelled = 0;

protected:
    bool Fly(float dt);
    bool Fade(float dt);
};
