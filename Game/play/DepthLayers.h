#pragma once
// The playfield's depth layers: 0 nearest (lowest on the screen) to 10 farthest. Everything on the ground is
// drawn at its layer's z-order in the play layer, so nearer objects cover farther ones.

// The player's explosion always flies on this one.
constexpr int kPlayerLayer = 5;

constexpr int GetZOrderForLayer(int layer) {
    return 73 - 7 * layer;
}
