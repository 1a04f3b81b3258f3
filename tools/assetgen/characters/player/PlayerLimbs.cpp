// Arms in jacket sleeves with bare hands, legs in trousers with boots.
#include "characters/player/PlayerDraw.h"
#include "characters/rig/Bones.h"

namespace assetgen::characters::player {

namespace {

Material side(const Material& m, bool far) {
    return far ? m.far() : m;
}

// The outline runs along d, out from the wrist, and across it along n, a quarter turn
// counter-clockwise from d. At angle 90, d is (1, 0) and n is (0, 1). Open fingers reach 16 from
// the wrist, closed ones 13.
Poly fist(V2 wrist, double angle, bool open) {
    const V2 d = hanging(angle), n = d.perp();
    if (open) { // fingers spread, as after a throw
        return rounded({wrist + n * 5, wrist + d * 7 + n * 8, wrist + d * 15 + n * 6, wrist + d * 16 + n * 1,
                        wrist + d * 15 - n * 4, wrist + d * 8 - n * 7, wrist - n * 5},
                       2);
    }
    return rounded({wrist + n * 6, wrist + d * 9 + n * 7, wrist + d * 13 + n * 2, wrist + d * 12 - n * 5,
                    wrist + d * 4 - n * 7, wrist - n * 5},
                   2);
}

} // namespace

void drawArm(Painter& p, V2 shoulder, V2 wrist, double handAngle, bool far, bool openHand) {
    const LimbAngles a = reachFor(shoulder, wrist, kUpperArm, kForearm, true);
    const LimbJoints j = solveLimb(shoulder, a, kUpperArm, kForearm);
    const Material sleeve = side(colours::jacket, far);
    // The hand goes down first so that the sleeve and cuff cover its wrist end. It sits on j.tip,
    // not on the requested wrist, and so stays joined to the forearm when reachFor has clamped the
    // target.
    p.piece({fist(j.tip, handAngle, openHand), side(colours::skin, far), 3});
    p.merged({{capsule(j.root, j.mid, kArmR + 1.5, kArmR), sleeve, 4},
              {capsule(j.mid, j.tip - (j.tip - j.mid).unit() * 3, kArmR, kWristR + 2), sleeve, 4}});
    // A turned-back cuff at the wrist.
    const V2 d = (j.tip - j.mid).unit();
    p.piece(
        {capsule(j.tip - d * 7, j.tip - d * 2, kWristR + 2.5, kWristR + 2.5), side(colours::jacket, far), 2});
    p.stroke({lerp(j.root, j.mid, 0.3), lerp(j.root, j.mid, 0.85)}, sleeve.shade, 1.5);
}

// Passing false to reachFor bends the joint forward as a knee. The shin ends at j.tip but the boot
// is built round ankle, so the two meet only while the hip and ankle are less than about 90 apart
// (kThigh + kShin).
void drawLeg(Painter& p, V2 hip, V2 ankle, bool far) {
    const LimbAngles a = reachFor(hip, ankle, kThigh, kShin, false);
    const LimbJoints j = solveLimb(hip, a, kThigh, kShin);
    const Material cloth = side(colours::trousers, far);
    p.merged({{capsule(j.root, j.mid, kLegR + 1, kKneeR), cloth, 4},
              {capsule(j.mid, j.tip, kKneeR, kAnkleR + 1), cloth, 3.5}});
    p.stroke({lerp(j.mid, j.tip, 0.1), lerp(j.mid, j.tip, 0.6)}, cloth.shade, 1.5);
    // Work boots, laced, with a heavy sole.
    const Poly boot = rounded({ankle + V2{-10, 8}, ankle + V2{-12, -7}, ankle + V2{22, -7},
                               ankle + V2{25, -2}, ankle + V2{19, 4}, ankle + V2{6, 7}, ankle + V2{2, 12}},
                              2);
    p.piece({boot, side(colours::boots, far), 3});
    // The sole overlaps the boot's lower edge by 1, from -7 to -6, which leaves no gap between
    // them. Its underside is 9.5 below the ankle, so an ankle at y -120.5 stands on kSole.
    p.flat(
        rounded({ankle + V2{-12, -9.5}, ankle + V2{24, -9.5}, ankle + V2{24.5, -6}, ankle + V2{-12, -6}}, 1),
        side(colours::boots, far).shade.scaled(0.6));
    for (int i = 0; i < 3; ++i)
        p.stroke({ankle + V2{1.0 + i * 4, 6 - i * 1.5}, ankle + V2{4.0 + i * 4, 3 - i * 1.5}},
                 Rgb::hex(0xc9b78f), 1.5);
}

} // namespace assetgen::characters::player
