#pragma once
// The entry of a menu that the keys or a gamepad have chosen, and how they walk: an arrow goes to the
// nearest entry that way and, with none that way, up and down go round to the farthest in line on the
// other side (a list's ends meet);
// Tab goes through the entries in the order they were added. Each entry has the area the walk measures
// (its touch area) and the box the highlight marks (what is drawn); both in the menu's design units.
#include "Common/MenuCommands.h"
#include "Common/RunStatics.h"
#include "engine/core/Geometry.h"

#include <vector>

class MenuFocus {
public:
    struct Entry {
        engine::Rect area;
        engine::Rect mark;
    };

    // The menu lists its entries again whenever they may have changed; the chosen index stays.
    void Clear() { entries.clear(); }
    void Add(const engine::Rect& area, const engine::Rect& mark) { entries.push_back({area, mark}); }
    void Add(const engine::Rect& area) { Add(area, area); }
    int GetCount() const { return int(entries.size()); }
    const Entry& GetEntry(int i) const { return entries[size_t(i)]; }

    // Within the entries, or -1 without any.
    int GetIndex() const;
    void SetIndex(int i) { index = i; }
    // Moves with an arrow or Tab; other commands leave it.
    void Walk(EMenuCommand move);

    // The entry `move` leads to from `from`; `from` itself when there is no other.
    static int Neighbour(const std::vector<Entry>& entries, int from, EMenuCommand move);

    // The highlight shows once a key or a gamepad has been used in a menu, until the mouse is: one
    // switch for every menu, so a panel opened from the keyboard shows its choice at once.
    static bool IsShown() { return shown; }
    static void SetShown(bool show) { shown = show; }

private:
    std::vector<Entry> entries;
    int index = 0;
    static RunStatic<bool> shown;
};
