#include "MonkeyScript.h"

#include <algorithm>
#include <iterator>

namespace soak {

namespace {

// Window pixels at 1280 x 720 of what there is to press: the main menu's PLAY and cog, the options list
// and BACK, the continue question's YES and NO, the three stages, the music list and the way back of the
// stage select, the pause button, RESUME, RESTART and QUIT of the pause menu, the shotgunner, the grenade
// icon, and the middle of the screen and of the field. The main menu's QUIT is left to chance.
constexpr struct {
    int x, y;
} kButtons[] = {{980, 245}, {1215, 65}, {640, 148}, {640, 232},  {640, 316}, {640, 400},
                {640, 484}, {640, 568}, {95, 678},  {640, 610},  {405, 259}, {870, 190},
                {890, 540}, {265, 510}, {300, 660}, {1235, 105}, {640, 487}, {640, 571},
                {130, 560}, {60, 88},   {640, 360}, {900, 450}};

constexpr unsigned short kOtherKeys[] = {40, 44, 4, 82, 43, 68}; // Return, Space, A, Up, Tab, F11

std::string At(int x, int y) {
    return std::to_string(x) + " " + std::to_string(y);
}

} // namespace

void MonkeyScript::Line(unsigned long frame, const std::string& what) {
    text += std::to_string(frame) + " " + what + "\n";
}

MonkeyScript::Point MonkeyScript::Anywhere() {
    return {Draw(0, width - 1), Draw(0, height - 1)};
}

// Scaled with the window, as a letterboxed picture roughly is.
MonkeyScript::Point MonkeyScript::Button() {
    const auto& b = kButtons[size_t(Draw(0, int(std::size(kButtons)) - 1))];
    const int x = b.x * width / 1280 + Draw(-12, 12), y = b.y * height / 720 + Draw(-12, 12);
    return {std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1)};
}

unsigned long MonkeyScript::Drag(unsigned long frame, unsigned long end) {
    Point p = Draw(0, 1) ? Button() : Anywhere();
    Line(frame, "down " + At(p.x, p.y));
    for (int moves = Draw(1, 6); moves > 0 && frame + 2 < end; --moves) {
        frame += unsigned(Draw(1, 5));
        p = {std::clamp(p.x + Draw(-150, 150), 0, width - 1),
             std::clamp(p.y + Draw(-100, 100), 0, height - 1)};
        Line(frame, "move " + At(p.x, p.y));
    }
    Line(++frame, "up " + At(p.x, p.y));
    return frame;
}

// One thing a restless player does at `frame`; the last frame it uses.
unsigned long MonkeyScript::Act(unsigned long frame, unsigned long end) {
    const int roll = Draw(0, 999);
    if (roll < 330) {
        const Point p = Draw(0, 1) ? Button() : Anywhere();
        Line(frame, "tap " + At(p.x, p.y));
        return frame + 1;
    }
    if (roll < 600) {
        const Point p = Button();
        Line(frame, "tap " + At(p.x, p.y));
        return frame + 1;
    }
    if (roll < 690) return Drag(frame, end);
    if (roll < 730) {
        const Point p = Anywhere();
        Line(frame, "move " + At(p.x, p.y));
    } else if (roll < 840) {
        Line(frame, "key " + std::to_string(kEscape));
    } else if (roll < 880) {
        const Point p = Anywhere();
        Line(frame, "rdown " + At(p.x, p.y));
        Line(frame + 1, "rup " + At(p.x, p.y));
        return frame + 1;
    } else if (roll < 910) {
        Line(frame, "key " + std::to_string(kOtherKeys[size_t(Draw(0, int(std::size(kOtherKeys)) - 1))]));
    } else if (roll < 930 && !foregroundAt) {
        Line(frame, "background");
        foregroundAt = frame + unsigned(Draw(5, 180));
    } else if (roll < 940 && !restoreSizeAt) {
        width = Draw(320, 1920);
        height = Draw(240, 1080);
        Line(frame, "resize " + At(width, height));
        restoreSizeAt = frame + unsigned(Draw(60, 900));
    } else if (roll < 950) {
        return frame + unsigned(Draw(600, 3000)); // hands off: a game left alone ends
    } else if (roll == 999) {
        Line(frame, "quit"); // the window closed: the game saves and ends
    }
    return frame;
}

std::string MonkeyScript::Generate(unsigned long frames) {
    text.clear();
    unsigned long frame = unsigned(Draw(1, 30));
    while (frame + 40 < frames) {
        frame = Act(frame, frames - 2) + unsigned(Draw(1, 40));
        if (foregroundAt && frame >= foregroundAt) {
            Line(foregroundAt, "foreground");
            foregroundAt = 0;
        }
        if (restoreSizeAt && frame >= restoreSizeAt) {
            width = 1280, height = 720;
            Line(restoreSizeAt, "resize 1280 720");
            restoreSizeAt = 0;
        }
    }
    return text;
}

unsigned long BackToTheMainMenu(unsigned long frame, std::string& script) {
    auto line = [&](unsigned long at, const std::string& what) {
        script += std::to_string(frame + at) + " " + what + "\n";
    };
    line(0, "foreground");
    line(0, "resize 1280 720");
    for (unsigned long round = 0; round < 3; ++round) {
        const unsigned long at = 10 + 150 * round;
        line(at, "tap 640 360");
        line(at + 60, "key " + std::to_string(MonkeyScript::kEscape));
        line(at + 90, "tap 640 571");
    }
    for (unsigned long i = 0; i < 5; ++i)
        line(470 + 30 * i, "key " + std::to_string(MonkeyScript::kEscape));
    return 470 + 30 * 5 + 60;
}

} // namespace soak
