#include "characters/rig/Bones.h"

#include <algorithm>
#include <cmath>

namespace assetgen::characters {

LimbJoints solveLimb(V2 root, const LimbAngles& a, double upperLen, double lowerLen) {
    LimbJoints j;
    j.root = root;
    j.mid = root + hanging(a.upper) * upperLen;
    j.tip = j.mid + hanging(a.upper + a.bend) * lowerLen;
    j.tipAngle = a.upper + a.bend + a.end;
    return j;
}

LimbAngles reachFor(V2 root, V2 target, double upperLen, double lowerLen, bool foldForward) {
    const V2 d = target - root;
    const double dist =
        std::clamp(d.length(), std::abs(upperLen - lowerLen) + 0.01, upperLen + lowerLen - 0.01);
    // Angle of the straight line root->target, in the hanging convention.
    const double line = deg(std::atan2(d.x, -d.y));
    const double cosA = (upperLen * upperLen + dist * dist - lowerLen * lowerLen) / (2 * upperLen * dist);
    const double cosB = (upperLen * upperLen + lowerLen * lowerLen - dist * dist) / (2 * upperLen * lowerLen);
    const double atRoot = deg(std::acos(std::clamp(cosA, -1.0, 1.0)));
    const double atMid = 180 - deg(std::acos(std::clamp(cosB, -1.0, 1.0)));
    LimbAngles a;
    // A forward bend puts the middle joint behind the line and folds the lower bone forward.
    a.upper = foldForward ? line - atRoot : line + atRoot;
    a.bend = foldForward ? atMid : -atMid;
    return a;
}

} // namespace assetgen::characters
