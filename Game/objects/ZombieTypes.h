#pragma once
// Zombie kinds (value + 1 is the sprite set) and the entry styles of walking zombies.

enum EZombieType {
    ZOMBIE_TYPE_NORMAL = 0,
    ZOMBIE_TYPE_FAST = 1,
    ZOMBIE_TYPE_TOUGH = 2,
};

constexpr int kZombieTypeCount = 3;

enum EWalkingZombieType {
    WALKING_ZOMBIE_NORMAL = 0,
    WALKING_ZOMBIE_FALLING = 1,
    WALKING_ZOMBIE_BOMBIE = 2,
    WALKING_ZOMBIE_RISING = 3,
};
