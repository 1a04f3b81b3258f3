#include "Common/MenuFocus.h"

#include <algorithm>
#include <cmath>

RunStatic<bool> MenuFocus::shown{false}; // the mouse until a key says otherwise

namespace {

// Ahead, the nearest entry counting its centre's distance aside three times. An entry further aside than
// twice its distance ahead counts only if it overlaps the chosen one across the move (in line) or the gap
// between them across it is less than the way ahead: a button far off to the side is not "above", while a
// button in a corner under a list is "below" it. With nothing ahead, up and down go round to the farthest
// entry in line behind: the ends of a list meet.
constexpr float kAsideLimit = 2;
constexpr float kAsideWeight = 3;

engine::Vec2 Direction(EMenuCommand move) {
    switch (move) {
    case MENU_COMMAND_UP:
        return {0, 1};
    case MENU_COMMAND_DOWN:
        return {0, -1};
    case MENU_COMMAND_LEFT:
        return {-1, 0};
    case MENU_COMMAND_RIGHT:
        return {1, 0};
    default:
        return {};
    }
}

engine::Vec2 Centre(const engine::Rect& r) {
    return {r.getMidX(), r.getMidY()};
}

// How far apart two intervals are; 0 when they overlap.
float Gap(float minA, float maxA, float minB, float maxB) {
    return std::max({0.0f, minB - maxA, minA - maxB});
}

// The gap between two areas across the move; 0 when they overlap there.
float Gap(const engine::Rect& a, const engine::Rect& b, engine::Vec2 d) {
    if (d.x != 0) return Gap(a.getMinY(), a.getMaxY(), b.getMinY(), b.getMaxY());
    return Gap(a.getMinX(), a.getMaxX(), b.getMinX(), b.getMaxX());
}

} // namespace

int MenuFocus::GetIndex() const {
    if (entries.empty()) return -1;
    return std::clamp(index, 0, GetCount() - 1);
}

void MenuFocus::Walk(EMenuCommand move) {
    if (entries.empty()) return;
    index = Neighbour(entries, GetIndex(), move);
}

int MenuFocus::Neighbour(const std::vector<Entry>& entries, int from, EMenuCommand move) {
    const int n = int(entries.size());
    if (from < 0 || from >= n) return n > 0 ? 0 : -1;
    if (move == MENU_COMMAND_NEXT) return (from + 1) % n;
    const engine::Vec2 d = Direction(move);
    if (d.x == 0 && d.y == 0) return from;
    const engine::Rect& here = entries[size_t(from)].area;
    const engine::Vec2 across(d.y, d.x);
    int ahead = -1, behind = -1;
    float bestScore = 0, behindAlong = 0;
    for (int j = 0; j < n; ++j) {
        if (j == from) continue;
        const engine::Rect& there = entries[size_t(j)].area;
        const engine::Vec2 offset = Centre(there) - Centre(here);
        const float along = offset.dot(d), aside = std::fabs(offset.dot(across));
        const float gap = Gap(here, there, d);
        const bool inLine = gap == 0;
        if (along >= 1 && (inLine || gap <= along || aside <= kAsideLimit * along)) {
            const float score = along + kAsideWeight * aside;
            if (ahead < 0 || score < bestScore) {
                ahead = j;
                bestScore = score;
            }
        } else if (d.y != 0 && along <= -1 && inLine && (behind < 0 || along < behindAlong)) {
            behind = j;
            behindAlong = along;
        }
    }
    if (ahead >= 0) return ahead;
    return behind >= 0 ? behind : from;
}
