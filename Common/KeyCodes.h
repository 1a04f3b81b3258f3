#pragma once
// Key codes as the desktop host passes them (USB HID usage ids, which SDL's scancodes follow), so game code
// can name a key without including SDL.
constexpr unsigned short kKeyEscape = 41;
