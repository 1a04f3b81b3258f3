#pragma once
// Key codes as the desktop host passes them (USB HID usage ids, which SDL's scancodes follow), so game code
// can name a key without including SDL. They name the key's place, not its letter: on another layout the
// same places answer.
constexpr unsigned short kKeyG = 10;
constexpr unsigned short kKeyM = 16;
constexpr unsigned short kKeyP = 19;
constexpr unsigned short kKeyR = 21;
constexpr unsigned short kKeyS = 22;
constexpr unsigned short kKeyEnter = 40;
constexpr unsigned short kKeyEscape = 41;
constexpr unsigned short kKeyTab = 43;
constexpr unsigned short kKeySpace = 44;
constexpr unsigned short kKeyRight = 79;
constexpr unsigned short kKeyLeft = 80;
constexpr unsigned short kKeyDown = 81;
constexpr unsigned short kKeyUp = 82;
constexpr unsigned short kKeyKeypadEnter = 88;
