#pragma once
// Random input as a script: taps anywhere and on the places the menus, the HUD and the pause menu have
// their buttons, drags, pointer moves, the right button, Escape and other keys, trips to the background,
// window resizes, spells of doing nothing and now and then a window close, at random intervals. Nothing is
// held down at the end.
#include <random>
#include <string>

namespace soak {

class MonkeyScript {
public:
    explicit MonkeyScript(unsigned seed) : random(seed) {}
    // The lines of `frames` frames of input.
    std::string Generate(unsigned long frames);

    static constexpr unsigned short kEscape = 41;

private:
    struct Point {
        int x, y;
    };
    void Line(unsigned long frame, const std::string& what);
    Point Anywhere();
    Point Button(); // near one of the buttons, in the current window
    unsigned long Act(unsigned long frame, unsigned long end);
    unsigned long Drag(unsigned long frame, unsigned long end);
    int Draw(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); }

    std::mt19937 random;
    std::string text;
    int width = 1280, height = 720;
    unsigned long foregroundAt = 0, restoreSizeAt = 0; // 0: nothing pending
};

// Input that brings the game back to its main menu from wherever the monkey left it, starting at `frame`:
// the window back, and three rounds of a tap in the middle (a tutorial, the game-over panel), Escape (the
// pause menu) and a tap on the pause menu's QUIT, then Escape enough times to leave any panel of the menus.
// The frames it needs, and the lines.
unsigned long BackToTheMainMenu(unsigned long frame, std::string& script);

} // namespace soak
