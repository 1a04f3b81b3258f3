#pragma once
// The pointer of a game: the crosshair the game draws where the shot goes, shown instead of the system
// arrow while the game runs. The mouse puts it under the pointer; a gamepad's left stick (faster the
// further it leans) and d-pad move it over the field. It keeps what the pad holds while hidden, so a
// stick held through the pause menu goes on aiming after it.
#include "Common/GamepadInput.h"
#include "engine/core/Geometry.h"

#include <cstdint>

namespace engine {
class Node;
class Sprite;
} // namespace engine

class Crosshair {
public:
    static constexpr float kStickSpeed = 1100; // design units a second, the stick leaning all the way
    static constexpr float kPadSpeed = 600;    // with the d-pad
    static constexpr float kKickTime = 0.15f;  // a shot swells it; it settles in this long
    static constexpr float kKickScale = 1.35f;
    static constexpr uint8_t kOutOfReachOpacity = 120;

    // On the UI layer, which is scaled like the play layer; hidden, in the middle of the screen.
    void Build(engine::Node* parent, int z);

    // Screen pixels, y up, as touches and the mouse come.
    engine::Vec2 GetPosition() const { return position; }
    void PointAt(engine::Vec2 screen);
    void SetStick(engine::Vec2 direction) { stick = direction; }
    // D-pad buttons; other buttons are ignored.
    void SetPad(EGamepadInputIdentifier button, bool down);
    // Let go of everything the pad held.
    void Release();
    // Moves by the stick and the d-pad over `dt`, within the screen; whether it moved.
    bool Move(float dt);

    // Shown with full strength where the gun can aim, faded where it cannot.
    void Show(bool show, bool reachable);
    bool IsShown() const;
    void Kick() { kick = kKickTime; }
    void Update(float dt);
    engine::Sprite* GetSprite() const { return sprite; }

private:
    void Place();

    engine::Sprite* sprite = nullptr; // the parent's
    engine::Vec2 position;
    engine::Vec2 stick;
    bool padLeft = false, padRight = false, padUp = false, padDown = false;
    float kick = 0;
};
