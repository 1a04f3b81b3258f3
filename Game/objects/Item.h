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
    using GameObject::Setup;
    virtual void Setup(engine::Node* parent, int priority, int kind);

    void SetupSpeed(int wave);
    void FadeOut();

    static const char* GetFrameName(int kind);

    EItemType kind = ITEM_LIFE;
    bool isFadingOut = false;
    engine::Vec2 startPosition;
    float flightSpeed = 0;
    float arcHeight = 0;
    float pathLength = 0;
    float distanceTravelled = 0;
};
