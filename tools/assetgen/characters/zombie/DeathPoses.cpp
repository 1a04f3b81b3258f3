/*
 * Builds the poses of seven death animations from short scripts of key poses. Each script starts
 * from the standing walk pose and works towards a body lying on its back or front, with small
 * edits made on copies. deathPose picks a script by number, lets keyed blend between the keys
 * around the requested frame, then has settle move the result onto the ground and into the given
 * horizontal range. A key's vertical shift therefore means height above the ground, not a final
 * position. Part switches and gore are not blended, so a script has to repeat them in its keys.
 */
#include "characters/zombie/PoseMath.h"
#include "characters/zombie/ZombiePoses.h"

namespace assetgen::characters {

namespace {

// A pivot at sole height, the same -105 that the squash in drawZombie holds still. The early
// backward tilts of deaths 1, 3, 4 and 6 swing about it, so the body tips over its feet instead of
// spinning about the hip.
constexpr V2 kFeet{-2, -105};

// Phase 0 of the walk, the start for the upright keys, so edits written with += or -= are relative
// to the build's own lean and hunch.
ZombiePose standing(const ZombieBuild& b) {
    return walkPose(b, 0);
}

// Flat on the back, knees up, arms thrown out.
ZombiePose onBack(const ZombieBuild& b) {
    ZombiePose p;
    p.hip = b.hip;
    p.spine = -4, p.hunch = 6, p.head = 18, p.jaw = 0.9;
    // Limb angles are set as if the body stood upright; the turn below carries them along. An arm
    // raised to 150 ends up stretched out beyond the head, and a thigh swung forward by 55 points
    // upwards.
    p.armNear = {150, 25, 10}, p.armFar = {115, 35, 0};
    p.legNear = {55, -75, 40}, p.legFar = {25, -30, 20};
    // A positive turn tips the head towards -x, behind the zombie. Pivoting on b.hip, where p.hip
    // also lies, keeps the hip in place while a script varies the rotation.
    p.rotation = 90, p.pivot = b.hip;
    return p;
}

// Face down, arms reaching on ahead.
ZombiePose onFront(const ZombieBuild& b) {
    ZombiePose p;
    p.hip = b.hip;
    p.spine = 4, p.hunch = 4, p.head = 10, p.jaw = 0.6;
    p.armNear = {172, 8, -10}, p.armFar = {160, 14, -10};
    p.legNear = {-8, -35, 60}, p.legFar = {6, -12, 70};
    // The opposite turn to onBack: the head goes to +x, in front. Thighs with a negative angle,
    // which swing backwards when upright, then lift off the ground.
    p.rotation = -90, p.pivot = b.hip;
    return p;
}

ZombiePose kneeling(const ZombieBuild& b) {
    ZombiePose p = standing(b);
    // The hip drops by almost a thigh length. With the thighs close to vertical (10 and -5) and
    // the shins folded back by 95 and 80, the knees come down near the ground.
    p.hip = b.hip + V2{0, -(b.thigh - 6)};
    p.spine = 18, p.hunch = b.hunch + 8;
    p.legNear = {10, -95, 5}, p.legFar = {-5, -80, 5};
    p.armNear = {-5, 15, 0}, p.armFar = {5, 10, 0};
    return p;
}

// Takes the pose by value and returns the edited copy, so several keys can start from the same
// base without seeing each other's changes. Whatever the edit leaves alone keeps the base's value.
ZombiePose with(ZombiePose p, auto edit) {
    edit(p);
    return p;
}

// Clears the head and sets the strength of the neck spurt; at 0 only the cut face is drawn.
// mixPose copies both from the later key, so a headless script must use this on all its keys, or
// the head would come back in between.
ZombiePose headless(ZombiePose p, double spurt) {
    p.headOn = false;
    p.neckSpurt = spurt;
    return p;
}

// Keys sit at 1, 3, 5, 6 and 8, so frames 2, 4 and 7 are blends. Frame 4 lies between rotations 30
// and 70, while its pivot slides from the feet to the hip.
std::vector<Key> death1(const ZombieBuild& b) { // a head shot: snaps back and drops on the back
    const ZombiePose s = standing(b);
    return {{1, with(s,
                     [&](ZombiePose& p) {
                         p.head += 40, p.spine -= 10, p.jaw = 1;
                         p.armNear = {120, 30, 0}, p.armFar = {100, 20, 0};
                         // Solved after the head and spine edits above, so the splash sits on the
                         // head where it has snapped to. It is a point in the unturned body, since
                         // drawZombie applies the body turn to the splash too.
                         p.splash = 16, p.splashAt = solveZombie(b, p).headCentre + V2{6, 4};
                     })},
            {3, with(s,
                     [&](ZombiePose& p) {
                         p.head += 30, p.spine -= 14, p.jaw = 1;
                         p.armNear = {150, 20, 0}, p.armFar = {130, 25, 0};
                         p.legNear = {25, -40, 15}, p.legFar = {10, -30, 10};
                         p.rotation = 30, p.pivot = kFeet;
                     })},
            {5, with(onBack(b),
                     [](ZombiePose& p) {
                         p.rotation = 70, p.legNear = {70, -40, 30};
                     })},
            {6, with(onBack(b),
                     [](ZombiePose& p) {
                         p.legNear = {80, -50, 30}, p.legFar = {45, -30, 20};
                     })},
            {8, onBack(b)}};
}

std::vector<Key> death2(const ZombieBuild& b) { // head blown off: staggers, kneels, topples forward
    // The spurt fades over the keys from 1 through 0.8, 0.5, 0.3 and 0.15 to 0. It steps rather
    // than blends: frame 4 already has the 0.8 of key 5.
    const ZombiePose s = headless(standing(b), 1);
    return {{1, with(s,
                     [](ZombiePose& p) {
                         p.spine -= 6, p.armNear = {50, 60, 0}, p.armFar = {35, 70, 0};
                     })},
            {3, with(s,
                     [](ZombiePose& p) {
                         p.spine -= 14, p.armNear = {110, 40, 0}, p.armFar = {70, 30, 0};
                         p.legNear = {20, -20, 0};
                     })},
            {5, with(s,
                     [](ZombiePose& p) {
                         p.spine += 14, p.neckSpurt = 0.8, p.armNear = {30, 30, 0};
                     })},
            {7, headless(kneeling(b), 0.5)},
            {9, with(headless(kneeling(b), 0.3),
                     [&](ZombiePose& p) {
                         // The pivot lies 10 below and 6 in front of the lowered hip of kneeling,
                         // which is at b.hip.y - (thigh - 6). The body pitches forward about that
                         // point, and the next keys carry on to -84 and -90 about b.hip.
                         p.rotation = -45, p.pivot = b.hip + V2{6, -(b.thigh + 4)};
                         p.armNear = {120, 20, 0}, p.armFar = {100, 20, 0};
                     })},
            {10, with(headless(onFront(b), 0.15), [](ZombiePose& p) { p.rotation = -84; })},
            {11, headless(onFront(b), 0)}};
}

std::vector<Key> death3(const ZombieBuild& b) { // blown off the feet and thrown on the back
    const ZombiePose s = standing(b);
    return {
        {1, with(s,
                 [&](ZombiePose& p) {
                     p.spine -= 22, p.hunch -= 12, p.head += 20, p.jaw = 1;
                     p.armNear = {85, 10, 0}, p.armFar = {70, 15, 0};
                     // Placed relative to the chest as it is after the spine and hunch edits, so
                     // those must come first.
                     p.splash = 15, p.splashAt = solveZombie(b, p).chest + V2{8, -14};
                 })},
        {2, with(s,
                 [](ZombiePose& p) {
                     p.spine -= 20, p.head += 25, p.armNear = {100, 10, 0}, p.armFar = {80, 10, 0};
                     p.legNear = {35, -30, 10}, p.legFar = {20, -20, 0};
                     // The shift's y is the height off the ground: 14 here and 22 at key 4, so
                     // frame 3 flies between the two. deathPose hands it to settle as the lift.
                     p.rotation = 30, p.pivot = kFeet, p.shift = {0, 14};
                 })},
        {4, with(onBack(b),
                 [](ZombiePose& p) {
                     p.rotation = 68, p.shift = {0, 22}, p.legNear = {60, -20, 20}, p.legFar = {45, -10, 10};
                 })},
        {5, with(onBack(b),
                 [](ZombiePose& p) {
                     p.legNear = {85, -40, 30}, p.legFar = {60, -20, 20};
                 })},
        {6, with(onBack(b),
                 [](ZombiePose& p) {
                     // A small bounce: key 5 already lies flat at 90, this one tips back to 86
                     // with the body 5 above the ground, and key 8 lies flat again.
                     p.shift = {0, 5}, p.rotation = 86;
                 })},
        {8, onBack(b)}};
}

std::vector<Key> death4(const ZombieBuild& b) { // a leg blown away: topples back on the stump
    const ZombiePose s = standing(b);
    // Works on a copy, like with. It has to wrap all five keys, because a blended frame takes the
    // part switches from its later key and the leg would reappear there.
    const auto legless = [](ZombiePose p) {
        p.legNearOn = false;
        return p;
    };
    return {{1, with(legless(s),
                     [&](ZombiePose& p) {
                         p.spine -= 6, p.jaw = 1, p.armNear = {110, 30, 0}, p.armFar = {90, 30, 0};
                         p.legFar = {-10, -25, 10};
                         // Measured from the build's resting hip rather than the solved joints,
                         // which places the burst near the top of the missing leg.
                         p.splash = 14, p.splashAt = b.hip + V2{6, -16};
                     })},
            {2, with(legless(s),
                     [](ZombiePose& p) {
                         p.spine -= 12, p.jaw = 1, p.armNear = {140, 20, 0}, p.armFar = {120, 20, 0};
                         p.rotation = 22, p.pivot = kFeet;
                     })},
            {4, with(legless(onBack(b)), [](ZombiePose& p) { p.rotation = 62; })},
            {5, with(legless(onBack(b)),
                     [](ZombiePose& p) {
                         p.legFar = {55, -30, 20};
                     })},
            {7, legless(onBack(b))}};
}

std::vector<Key> death5(const ZombieBuild& b) { // knees give way, it sits down and falls back
    const ZombiePose s = standing(b);
    return {{1, with(s,
                     [&](ZombiePose& p) {
                         p.hip.y -= 12, p.spine += 14, p.jaw = 0.9;
                         p.legNear = {32, -60, 25}, p.legFar = {20, -50, 25};
                         p.armNear = {15, 20, 0}, p.armFar = {25, 20, 0};
                     })},
            {2, with(s,
                     [&](ZombiePose& p) {
                         // Sits the body down: the pelvis is an ellipse about 0.72 hipR high from
                         // its centre, so a hip 0.7 hipR above -105 brings its underside close to
                         // the soles' level. This replaces the walk's hip height instead of adding
                         // to it.
                         p.hip.y = -105 + b.hipR * 0.7, p.spine += 6;
                         p.legNear = {75, -95, 20}, p.legFar = {60, -85, 20};
                         p.armNear = {40, 10, 0}, p.armFar = {50, 10, 0};
                     })},
            {4, with(onBack(b), [](ZombiePose& p) { p.rotation = 55; })},
            {5, with(onBack(b),
                     [](ZombiePose& p) {
                         p.rotation = 84, p.legNear = {70, -90, 30};
                     })},
            {6, onBack(b)}};
}

std::vector<Key> death6(const ZombieBuild& b) { // head off, thrown backwards
    const ZombiePose s = headless(standing(b), 1);
    // Keys on consecutive frames 1 to 5, so whole frames return a key as it stands and blending
    // matters only for fractional ones.
    return {{1, with(s,
                     [](ZombiePose& p) {
                         p.spine -= 12, p.armNear = {130, 20, 0}, p.armFar = {110, 25, 0};
                     })},
            {2, with(s,
                     [](ZombiePose& p) {
                         p.spine -= 16, p.armNear = {110, 30, 0}, p.armFar = {95, 30, 0};
                         p.legNear = {25, -25, 10}, p.rotation = 28, p.pivot = kFeet, p.neckSpurt = 0.8;
                     })},
            {3, with(headless(onBack(b), 0.5),
                     [](ZombiePose& p) {
                         p.rotation = 64, p.shift = {0, 6};
                     })},
            {4, with(headless(onBack(b), 0.25),
                     [](ZombiePose& p) {
                         p.legNear = {85, -40, 30};
                     })},
            {5, headless(onBack(b), 0)}};
}

std::vector<Key> death7(const ZombieBuild& b) { // head off, pitches forward on its face
    const ZombiePose s = headless(standing(b), 1);
    // Falling forward tips over a point 18 in front of the hip, where kFeet would put the pivot
    // further back. Only key 2 uses it; from key 3 on the pivot is the hip, as in onFront.
    const V2 toes{b.hip.x + 18, -105};
    return {{1, with(s,
                     [](ZombiePose& p) {
                         p.spine += 10, p.armNear = {120, 20, 0}, p.armFar = {100, 30, 0};
                     })},
            {2, with(s,
                     [&](ZombiePose& p) {
                         p.spine += 16, p.armNear = {140, 10, 0}, p.armFar = {120, 20, 0};
                         p.legNear = {35, -30, 0}, p.legFar = {-15, -10, 20};
                         p.rotation = -22, p.pivot = toes, p.neckSpurt = 0.8;
                     })},
            {3, with(headless(onFront(b), 0.6), [](ZombiePose& p) { p.rotation = -55; })},
            {4, with(headless(onFront(b), 0.3),
                     [](ZombiePose& p) {
                         // Just short of flat, with the legs thrown up behind; the near thigh then
                         // sinks from -30 through -20 to the -8 of onFront.
                         p.rotation = -84, p.legNear = {-30, -60, 40}, p.legFar = {-10, -40, 50};
                     })},
            {5, with(headless(onFront(b), 0.1),
                     [](ZombiePose& p) {
                         p.legNear = {-20, -45, 50};
                     })},
            {6, headless(onFront(b), 0)}};
}

} // namespace

// Deaths 6 and 7, thrown backwards and forwards, get sideways offsets of opposite sign. Any other
// number gets the lowered origin.
V2 deathOrigin(int death) {
    if (death == 6) return {50, 0};
    if (death == 7) return {-70, 0};
    return {0, -20};
}

// `death` must be 1 to 7, as it indexes the table directly. `frame` needs no such limit, since
// keyed holds the first or last key outside the script.
ZombiePose deathPose(const ZombieBuild& b, int death, int frame, double x0, double x1) {
    using Script = std::vector<Key> (*)(const ZombieBuild&);
    static constexpr Script scripts[7] = {death1, death2, death3, death4, death5, death6, death7};
    ZombiePose p = keyed(scripts[death - 1](b), frame);
    const double lift = p.shift.y; // airborne frames keep their height above the ground
    p.shift.y = 0;
    // Puts the lowest drawn pixel at -104 plus the lift. With a lift of 14 and a lowest point at
    // -120, the shift becomes -104 + 14 + 120 = 30 and the body ends at -90.
    settle(b, p, -104, lift, x0, x1);
    return p;
}

} // namespace assetgen::characters
