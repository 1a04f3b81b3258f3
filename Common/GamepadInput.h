#pragma once
// Gamepad buttons and sticks as a host with a gamepad reports them. The game passes them through to the
// layers untouched; the menus and the play layer give them their meaning.
enum EGamepadInputIdentifier {
    GAMEPAD_INPUT_NONE = 0,
    GAMEPAD_BUTTON_A,
    GAMEPAD_BUTTON_B,
    GAMEPAD_BUTTON_X,
    GAMEPAD_BUTTON_Y,
    GAMEPAD_BUTTON_LEFT_SHOULDER,
    GAMEPAD_BUTTON_RIGHT_SHOULDER,
    GAMEPAD_BUTTON_START,
    GAMEPAD_BUTTON_BACK,
    GAMEPAD_DPAD_UP,
    GAMEPAD_DPAD_DOWN,
    GAMEPAD_DPAD_LEFT,
    GAMEPAD_DPAD_RIGHT,
    GAMEPAD_STICK_LEFT,
    GAMEPAD_STICK_RIGHT,
    // The analogue triggers, as buttons: pressed past half way.
    GAMEPAD_TRIGGER_LEFT,
    GAMEPAD_TRIGGER_RIGHT,
};
