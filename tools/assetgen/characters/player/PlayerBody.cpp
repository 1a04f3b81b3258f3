// Legs, torso and head of the shotgunner.
#include "characters/player/PlayerDraw.h"

namespace assetgen::characters::player {

namespace {

constexpr V2 kNeck{-22, 22};
// The centre lies 6 forward of the neck and 25 above it; drawBody() turns the head about this
// point, not about the neck.
constexpr V2 kHeadCentre{-16, 47};

// Everything is laid out along the strap direction d and across it along n, so moving a or b
// carries the shells with it.
void bandolier(Painter& p) {
    const V2 a{-44, 18}, b{-6, -30};
    const V2 d = (b - a).unit(), n = d.perp();
    p.piece({Poly{a + n * 4.5, b + n * 4.5, b - n * 4.5, a - n * 4.5}, colours::leather, 2});
    // Shells sit at 1/6 to 5/6 of the strap, leaving both ends bare. Each runs from 6 to -2 across
    // it, so the tip juts 1.5 past the edge at 4.5, and the brass fills the rest down to -4.5.
    for (int i = 1; i < 6; ++i) {
        const V2 c = lerp(a, b, i / 6.0);
        const Poly s{c + n * 6 - d * 2.6, c + n * 6 + d * 2.6, c - n * 2 + d * 2.6, c - n * 2 - d * 2.6};
        p.piece({s, colours::shell, 0});
        p.flat(Poly{c - n * 2 - d * 2.6, c - n * 2 + d * 2.6, c - n * 4.5 + d * 2.6, c - n * 4.5 - d * 2.6},
               colours::brass.base);
    }
}

void jacket(Painter& p, const Poly& torso) {
    p.piece({torso, colours::jacket, 8});
    p.save();
    // The shirt runs on to x = 30, well past the torso's edge, and relies on this clip for its
    // shape on that side.
    p.clip(torso);
    // The open front shows the shirt.
    p.piece({Poly{{-12, 20}, {30, 20}, {30, -60}, {-8, -60}, {-4, -20}}, colours::shirt, 3});
    p.stroke({{-10, 10}, {-7, -20}, {-10, -44}}, colours::jacket.shade, 2);
    p.piece({Poly{{-48, -30}, {-30, -30}, {-30, -45}, {-48, -45}}, colours::jacket, 2}); // pocket flap
    // Last inside the clip, so the strap lies over shirt and pocket and is trimmed at the torso.
    bandolier(p);
    p.restore();
    // Must follow the restore, or the clip would cut off the outer half of the line. No fill comes
    // after it, so the inner half shows as well.
    p.outline(torso);
    // collar
    p.piece(
        {rounded({{-40, 14}, {-30, 24}, {-12, 22}, {-8, 12}, {-20, 15}, {-34, 10}}, 2), colours::jacket, 2});
}

// Drawn in head space as multiples of kHeadR, so the cap grows with the head. The corners
// overshoot because rounding pulls the outline inwards.
void cap(Painter& p) {
    const double r = kHeadR;
    const Poly dome = rounded({{-r * 1.02, r * 0.1},
                               {-r * 0.9, r * 0.8},
                               {-r * 0.2, r * 1.18},
                               {r * 0.6, r * 0.98},
                               {r * 0.95, r * 0.45},
                               {r * 0.95, r * 0.22},
                               {-r * 1.0, r * 0.05}},
                              3);
    p.piece({dome, colours::cap, 5});
    // Starts at 0.5 r, inside the dome, and is drawn after it so that the two join without a gap.
    const Poly brim =
        rounded({{r * 0.5, r * 0.35}, {r * 1.75, r * 0.2}, {r * 1.8, r * 0.08}, {r * 0.6, r * 0.14}}, 2);
    p.piece({brim, colours::cap, 2});
    p.flat(ellipse({-r * 0.05, r * 0.7}, r * 0.16, r * 0.12), colours::cap.light);
}

} // namespace

// Paints from back to front in a head that faces +x, ending with the cap, which covers the top of
// the face. Eye and eyebrow offsets are fixed sizes and do not follow kHeadR.
void drawHead(Painter& p, bool blink) {
    const double r = kHeadR;
    // hair at the back below the cap
    p.piece({ellipse({-r * 0.72, r * 0.05}, r * 0.38, r * 0.36),
             Material{colours::hair, colours::hair, colours::hair}, 0});
    const Poly face = rounded({{-r * 0.85, r * 0.3},
                               {-r * 0.7, r * 0.95},
                               {r * 0.6, r * 0.9},
                               {r * 0.92, r * 0.35},
                               {r * 1.18, -r * 0.05},
                               {r * 0.95, -r * 0.25},
                               {r * 0.98, -r * 0.55},
                               {r * 0.7, -r * 0.95},
                               {-r * 0.1, -r * 1.0},
                               {-r * 0.7, -r * 0.55}},
                              3);
    p.piece({face, colours::skin, r * 0.28});
    // stubble along the jaw
    p.save();
    // The stubble polygon reaches beyond the jaw and is cut to the face here; the outline is then
    // redrawn over its edge.
    p.clip(face);
    p.flat(rounded({{-r * 0.2, -r * 0.3}, {r * 1.2, -r * 0.4}, {r * 1.2, -r * 1.2}, {-r * 0.5, -r * 1.2}}, 2),
           colours::stubble, 0.85);
    p.restore();
    p.outline(face);
    p.stroke({{r * 0.55, -r * 0.5}, {r * 0.85, -r * 0.52}}, palette::outline, 2.5);   // mouth, set hard
    p.piece({ellipse({-r * 0.35, -r * 0.05}, r * 0.17, r * 0.24), colours::skin, 2}); // ear
    const V2 eye{r * 0.5, r * 0.15};
    if (blink) {
        p.stroke({eye + V2{-4, 0}, eye + V2{4, -1}}, palette::outline, 2.5);
    } else {
        p.flat(ellipse(eye + V2{0.8, -0.4}, 2.6, 3.4), Rgb::hex(0x2a1c14));
        p.flat(ellipse(eye + V2{1.6, 0.8}, 0.9, 0.9), Rgb{1, 1, 1});
    }
    p.stroke({eye + V2{-6, 7}, eye + V2{6, 5.5}}, colours::hair, 3.5); // eyebrow
    cap(p);
}

// Only the hip follows hipDrop. The ankles stay fixed 9 above the sole line, so the feet remain
// planted while the body sinks.
void drawLegs(Painter& p, const PlayerPose& pose) {
    const V2 hip = kHip + V2{0, -pose.hipDrop};
    const V2 backAnkle{-58, kSole + 9}, frontAnkle{6, kSole + 9};
    drawLeg(p, hip + V2{-4, 0}, backAnkle, true);
    // The pelvis goes between the two legs in drawing order, hiding the top of the far one and
    // lying under the near one.
    p.piece({ellipse(hip + V2{0, 4}, 21, 15), colours::trousers, 5});
    drawLeg(p, hip + V2{3, -2}, frontAnkle, false);
}

// Of the pose, only headNod and blink matter here; hipDrop is not applied, so the torso stays put
// within its picture.
void drawBody(Painter& p, const PlayerPose& pose) {
    const Poly torso = tube({{-25, -40}, {-26, -12}, {-28, 10}}, {20, 21, 24});
    // Drawn first, so that jacket and head overlap its two ends.
    p.piece({capsule(kNeck, kHeadCentre + V2{-4, -10}, 9, 8), colours::skin, 3});
    jacket(p, torso);
    p.save();
    p.place(kHeadCentre, pose.headNod);
    drawHead(p, pose.blink);
    p.restore();
}

} // namespace assetgen::characters::player
