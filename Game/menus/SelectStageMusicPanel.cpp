// The unlockable-music panel of the stage select: two pages of five tracks, each row either the unlocked
// title or the locked banner with what is still to do.
#include "Game/app/GameManager.h"
#include "Game/menus/SelectStageMenuLayer.h"
#include "Game/objects/ObjectSupport.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>

namespace {

constexpr const char* kFont = "font.fnt";
constexpr engine::Color3B kGreen{0, 255, 26};
constexpr engine::Color3B kBlack{0, 0, 0};
// Number spots and texts sit one level above the banner, which would otherwise compete with them
// for the same depth.
constexpr int kRowZ = 94, kRowTopZ = 95;

// Centre height of a row, counted from the top and cut to whole units. With a design height of 640
// the pitch is 128, so row 0 lies at 576 and row 4 at 64.
float RowY(int row) {
    const float pitch = DesignHeight() / SelectStageMenuLayer::kMusicRows;
    return std::trunc(DesignHeight() - pitch / 2 - float(row) * pitch);
}

// Parts start hidden; SetMusicRowShown later decides which set of a row is seen.
engine::Sprite* AddSprite(engine::Node* parent, const char* frame, float x, float y, int z) {
    engine::Sprite* sprite = CreateFrameSprite(frame);
    sprite->setPosition(x, y);
    sprite->setVisible(false);
    parent->addChild(sprite, z);
    return sprite;
}

engine::LabelBMFont* AddLabel(engine::Node* parent, const char* text, float x, float y, int z) {
    engine::LabelBMFont* label = engine::LabelBMFont::create(text, kFont);
    label->setPosition(x, y);
    label->setVisible(false);
    parent->addChild(label, z);
    return label;
}

// What is still missing of `needed`; never below 0.
int ToGo(int needed, int done) {
    // Capping `done` at `needed` keeps the result from going negative: 50 needed and 20 done leave
    // 30, while 70 done leave 0.
    return needed - std::min(done, needed);
}

} // namespace

// Creates one set per row, not per track: both pages reuse it, and FillMusicRow rewrites the
// title. The locked set is built at the same heights, so a row must never show both.
void SelectStageMenuLayer::BuildUnlockedSets() {
    // Half the width minus 512 is the left edge of a centred area 1024 units wide. A design width
    // of 1136 gives 56 + 83 = 139.
    const float xa = std::trunc(DesignWidth() / 2 - 512 + 83);
    for (int r = 0; r < kMusicRows; ++r) {
        MusicRow& row = musicRows[r];
        const float y = RowY(r);
        row.icon = AddSprite(this, "ui_unlockablemusics_unlockedicon.psd", xa, y, kRowZ);
        const float l = std::trunc(DesignWidth() / 2 - 512 + 83 + 0.75f * row.icon->getContentSize().width);
        row.title = AddLabel(this, "MUSIC No.X", l, y, kRowZ);
        // Anchored at the left, so "No.10" grows to the right and keeps the same start as "No.5".
        row.title->setAnchorPoint(engine::Vec2(0, 0.5f));
        row.unlockedTag = AddLabel(this, " - UNLOCKED", l + 300, y, kRowZ);
        row.unlockedTag->setAnchorPoint(engine::Vec2(0, 0.5f));
        row.unlockedTag->setColor(kGreen);
    }
}

// The long texts are placeholders that FillMusicRow replaces before it shows the set.
void SelectStageMenuLayer::BuildLockedSets() {
    const float xb = std::trunc(DesignWidth() / 2);
    const float textX = std::trunc(GameManager::Instance()->GetUserInterfaceStartX() + 550);
    for (int r = 0; r < kMusicRows; ++r) {
        MusicRow& row = musicRows[r];
        const float y = RowY(r);
        row.banner = AddSprite(this, "ui_unlockablemusics_locked.psd", xb, y, kRowZ);
        row.numberSpot = AddSprite(this, "ui_unlockablemusics_numberspot.psd", xb + 476, y - 38, kRowTopZ);
        // The number is placed from the spot's own position, so moving the spot moves its number
        // along.
        const engine::Vec2 spot = row.numberSpot->getPosition();
        row.number = AddLabel(this, "0", std::trunc(spot.x + 4), std::trunc(spot.y - 10), kRowTopZ);
        row.number->setColor(kBlack);
        row.number->setScale(0.8f);
        row.condition =
            AddLabel(this, "MAKE XY HEADSHOT AND XY LEGSHOT KILLS TO UNLOCK.", textX, y + 20, kRowTopZ);
        row.condition->setScale(0.6f);
        row.progress = AddLabel(this, "XY AND XY TO GO!", textX, y - 20, kRowTopZ);
        row.progress->setScale(0.6f);
        row.progress->setColor(kGreen);
    }
}

// Needs the overlay and both row sets built, since none of these pointers is checked. Opening and
// closing both go back to page 0, so the list starts at tracks 1-5 each time.
void SelectStageMenuLayer::ShowUnlockableMusics(bool show) {
    overlay->setVisible(show);
    musicsShown = show;
    if (show) {
        musicPage = 0;
        UpdateUnlockableMusics();
    } else {
        musicPage = 0;
        HideMusicRows();
    }
    RefreshFocus(); // none over the list
}

// Page 0, then page 1, then the panel closes.
void SelectStageMenuLayer::TurnMusicPage() {
    musicPage += 1;
    if (musicPage == 1) {
        // The same row objects serve the second page, so refilling them is all the turn needs.
        UpdateUnlockableMusics();
    } else if (musicPage >= 2) {
        musicPage = 0;
        ShowUnlockableMusics(false);
    }
}

// Filling a row also makes it visible, so call this only while the list is open; otherwise rows
// would appear without their overlay.
void SelectStageMenuLayer::UpdateUnlockableMusics() {
    for (int r = 0; r < kMusicRows; ++r)
        FillMusicRow(r);
}

void SelectStageMenuLayer::FillMusicRow(int r) {
    GameManager* manager = GameManager::Instance();
    MusicRow& row = musicRows[r];
    // Tracks count from 1 and rows from 0: row 2 on page 1 is track 2 + 1 + 5 = 8.
    const int track = r + 1 + kMusicRows * musicPage;
    char text[96];
    if (manager->IsMusicUnlocked(track)) {
        std::snprintf(text, sizeof text, "MUSIC No.%i", track);
        row.title->setString(text);
        SetMusicRowShown(r, true, false);
        return;
    }
    std::snprintf(text, sizeof text, "%i", track);
    row.number->setString(text);
    SetMusicRowShown(r, false, true);
    if (musicPage == 0) {
        // Targets grow with the row: track 1 asks for 0 and 0, track 5 for 200 headshots and 100
        // legshots. With 130 and 110 made, track 5 reads "70 AND 0 TO GO!".
        const int heads = 50 * r, legs = 25 * r;
        std::snprintf(text, sizeof text, "MAKE %i HEADSHOT AND %i LEGSHOT KILLS TO UNLOCK.", heads, legs);
        row.condition->setString(text);
        std::snprintf(text, sizeof text, "%i AND %i TO GO!", ToGo(heads, manager->getTotalHeadshotKills()),
                      ToGo(legs, manager->getTotalLegshotKills()));
        row.progress->setString(text);
        return;
    }
    // The factor is r + 1 here, so even the first row asks for something: track 6 needs 100 and
    // 75, track 10 needs 500 and 375.
    const int bombies = 100 * (r + 1), falling = 75 * (r + 1);
    std::snprintf(text, sizeof text, "KILL %i BOMBIE AND %i FALLING ZOMBIES TO UNLOCK.", bombies, falling);
    row.condition->setString(text);
    // Track 5 has the highest targets of the first page, so it stands for all five. Until it is
    // open, the remaining counts give way to a hint.
    if (manager->IsMusicUnlocked(5))
        std::snprintf(text, sizeof text, "%i AND %i TO GO!",
                      ToGo(bombies, manager->getUnlockMusicBombieKills()),
                      ToGo(falling, manager->getUnlockMusicFallingKills()));
    else
        std::snprintf(text, sizeof text, "UNLOCK MUSIC 1-5 FIRST!");
    row.progress->setString(text);
}

// Passing false twice hides the whole row, which is how HideMusicRows clears the panel.
void SelectStageMenuLayer::SetMusicRowShown(int r, bool unlockedSet, bool lockedSet) {
    MusicRow& row = musicRows[r];
    // The element type is spelled out because sprites and labels are different pointer types, from
    // which a plain braced list could not deduce one.
    for (engine::Node* node : std::initializer_list<engine::Node*>{row.icon, row.title, row.unlockedTag})
        node->setVisible(unlockedSet);
    for (engine::Node* node : std::initializer_list<engine::Node*>{row.banner, row.numberSpot, row.number,
                                                                   row.condition, row.progress})
        node->setVisible(lockedSet);
}

void SelectStageMenuLayer::HideMusicRows() {
    for (int r = 0; r < kMusicRows; ++r)
        SetMusicRowShown(r, false, false);
}
