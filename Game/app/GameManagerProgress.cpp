// The progress record in the user-default store, and the integrity hash over its valuable part.
#include "Common/HashString.h"
#include "Game/app/GameManager.h"
#include "Game/app/ProgressRecord.h"
#include "Game/app/SavedGameCheck.h"
#include "Game/trace/GameTrace.h"
#include "engine/storage/UserDefault.h"

#include <algorithm>
#include <cstdio>
#include <string>

#ifndef GF_PROGRESS_SALT
#error "GF_PROGRESS_SALT must be set by the build"
#endif

namespace {
constexpr char kSalt[] = GF_PROGRESS_SALT;
// The array holds the terminating zero as well, so 20 characters give a size of 21.
static_assert(sizeof(kSalt) == 21, "the progress salt is 20 characters");

// The index goes into the key zero-based: IndexedKey("StageUnlocked", 2) gives "StageUnlocked2".
// Loading and saving must build the same keys, or the unlocks are not found again.
std::string IndexedKey(const char* prefix, int index) {
    return prefix + std::to_string(index);
}

// Whether a reset of the guarded values takes anything away: a first start has no hash and nothing yet.
bool HasGuardedProgress(const GameManager& m, const engine::UserDefault& store) {
    // A stored hash is enough: it shows that a record was saved before, even if every value in it
    // is zero.
    if (store.hasKey("ImpSC")) return true;
    // Both loops start at 1 because loading sets entry 0 to true, which would make even a first
    // start look like progress.
    for (int i = 1; i < STAGE_COUNT; ++i)
        if (m.stageUnlocked[i]) return true;
    for (int i = 1; i < MUSIC_TRACK_COUNT; ++i)
        if (m.musicUnlocked[i]) return true;
    // A hashed entry must have its intField set, since it is used here, in the hash and in the
    // reset without a test for null.
    for (const ProgressField& f : StoredProgressFields())
        if (f.hashed && m.*f.intField != 0) return true;
    return false;
}

// A saved game the game could not have written is dropped rather than played.
void DropBrokenSavedGame(GameManager& m) {
    // Wave 0 stands for no saved game. It must be sorted out first, because IsSavedGameWhole also
    // fails for wave 0 and an absent game would be reported as broken.
    if (m.getSavegameWave() == 0 || IsSavedGameWhole(m)) return;
    std::fprintf(stderr,
                 "progress: the saved game in %s holds values the game never writes; it is not offered to "
                 "continue\n",
                 engine::UserDefault::getStoreFile().c_str());
    // Reported before the wave is cleared, so that the trace gets the wave of the dropped game and
    // not 0.
    GameTrace::OnSavegameDropped(m.getSavegameWave());
    m.setSavegameWave(0);
}
} // namespace

// Fills the fields from the store, with 0 or false for a missing key, and only then judges them:
// the hash is computed from the fields, not from the stored text. On a match the values stay;
// otherwise the guarded ones are reset in memory, and the store keeps its old contents until the
// next SaveUserDefault.
void GameManager::LoadUserDefault() {
    const engine::UserDefault& store = engine::UserDefault::instance();
    // Opens the gate in SaveUserDefault, which does nothing while this is false.
    recordLoaded = true;
    playMusicTrack = 0;
    lastPlayedMusicTrack = store.getIntegerForKey("LastPlayedMusicTrack", 0);
    tutorialDone = store.getBoolForKey("TutorialDone", false);
    tutorialGrenadeDone = store.getBoolForKey("TutorialGrenadeDone", false);
    for (int i = 0; i < STAGE_COUNT; ++i)
        stageUnlocked[i] = store.getBoolForKey(IndexedKey("StageUnlocked", i), false);
    for (int i = 0; i < MUSIC_TRACK_COUNT; ++i)
        musicUnlocked[i] = store.getBoolForKey(IndexedKey("MusicUnlocked", i), false);
    // The first stage and the first track are always there.
    stageUnlocked[0] = true;
    musicUnlocked[0] = true;
    // Each entry fills one field, int or bool, depending on which member pointer is set.
    for (const ProgressField& f : StoredProgressFields()) {
        if (f.intField)
            this->*f.intField = store.getIntegerForKey(f.key, 0);
        else
            this->*f.boolField = store.getBoolForKey(f.key, false);
    }
    // Has to follow the loop above, so that the check sees the values just loaded.
    DropBrokenSavedGame(*this);

    const std::string stored = store.getStringForKey("ImpSC", "");
    // The counts say how many flags the stored hash covers. Without them in the store, the full
    // counts are taken.
    const int stageCount = store.getIntegerForKey("ImpSCS", STAGE_COUNT);
    const int musicCount = store.getIntegerForKey("ImpSCM", MUSIC_TRACK_COUNT);
    // This game always writes 3 and 10; other counts mean the store was edited.
    const bool countsValid =
        stageCount >= 0 && stageCount <= STAGE_COUNT && musicCount >= 0 && musicCount <= MUSIC_TRACK_COUNT;
    // The range test is needed as well as the hash: GetImportantDataHash clamps its counts, so a
    // stored stage count of 99 would be hashed as 3 and could still match.
    if (countsValid && stored == GetImportantDataHash(stageCount, musicCount)) {
        SaveUserDefault(true, "init");
        return;
    }
    // Asked before the reset below, which would wipe the values it looks at. It decides only
    // whether the loss is reported; the reset happens either way.
    if (HasGuardedProgress(*this, store)) {
        std::fprintf(stderr,
                     "progress: the saved unlocks and statistics in %s do not match their check value; "
                     "they start again from zero\n",
                     engine::UserDefault::getStoreFile().c_str());
        GameTrace::OnProgressReset();
    }
    ResetImportantData();
}

// Copies the fields into the store together with a fresh hash. With `flush` false the store is
// changed but not told to flush.
void GameManager::SaveUserDefault(bool flush) {
    // Before loading, the fields do not hold the player's record, and saving them would overwrite
    // it.
    if (!recordLoaded) return;
    engine::UserDefault& store = engine::UserDefault::instance();
    store.setIntegerForKey("Version", 100);
    store.setBoolForKey("ImportDone", true);
    store.setBoolForKey("TutorialDone", tutorialDone);
    store.setBoolForKey("TutorialGrenadeDone", tutorialGrenadeDone);
    store.setIntegerForKey("LastPlayedMusicTrack", lastPlayedMusicTrack);
    for (int i = 0; i < STAGE_COUNT; ++i)
        store.setBoolForKey(IndexedKey("StageUnlocked", i), stageUnlocked[i]);
    for (int i = 0; i < MUSIC_TRACK_COUNT; ++i)
        store.setBoolForKey(IndexedKey("MusicUnlocked", i), musicUnlocked[i]);
    for (const ProgressField& f : StoredProgressFields()) {
        if (f.intField)
            store.setIntegerForKey(f.key, this->*f.intField);
        else
            store.setBoolForKey(f.key, this->*f.boolField);
    }
    // Computed from the same fields as were just written, over all flags. The counts are stored
    // beside it so that the next load can hash the same number.
    const std::string hash = GetImportantDataHash(STAGE_COUNT, MUSIC_TRACK_COUNT);
    store.setIntegerForKey("ImpSCS", STAGE_COUNT);
    store.setIntegerForKey("ImpSCM", MUSIC_TRACK_COUNT);
    store.setStringForKey("ImpSC", hash);
    if (flush) store.flush();
}

// Joins the stage flags, the music flags and the hashed ints, in table order, as decimal digits.
// With only the first of 3 stages and of 10 tracks open, the text starts "100" and "1000000000". A
// change to the order, the format or the set of hashed fields makes hashes already stored fail,
// and those players lose their guarded progress.
const char* GameManager::GetImportantDataHash(int stageCount, int musicCount) {
    // Keeps both loops inside the arrays whatever counts are passed.
    stageCount = std::clamp(stageCount, 0, STAGE_COUNT);
    musicCount = std::clamp(musicCount, 0, MUSIC_TRACK_COUNT);
    char text[2048];
    int length = 0;
    for (int i = 0; i < stageCount; ++i)
        length += std::snprintf(text + length, sizeof(text) - size_t(length), "%i", int(stageUnlocked[i]));
    for (int i = 0; i < musicCount; ++i)
        length += std::snprintf(text + length, sizeof(text) - size_t(length), "%i", int(musicUnlocked[i]));
    for (const ProgressField& f : StoredProgressFields()) {
        if (f.hashed)
            length += std::snprintf(text + length, sizeof(text) - size_t(length), "%i", this->*f.intField);
    }
    return HashString(text, kSalt);
}

// Leaves the fields that are not hashed as they were loaded, such as the tutorial flags.
void GameManager::ResetImportantData() {
    std::fill(std::begin(stageUnlocked), std::end(stageUnlocked), false);
    std::fill(std::begin(musicUnlocked), std::end(musicUnlocked), false);
    // The same two entries that loading opens, so a reset player still has a stage and a track.
    stageUnlocked[0] = true;
    musicUnlocked[0] = true;
    for (const ProgressField& f : StoredProgressFields()) {
        if (f.hashed) this->*f.intField = 0;
    }
}

// Callers count stages from 1, the array from 0: stage 3 reads entry 2, while 0 and 4 give false.
bool GameManager::IsStageUnlocked(int stage) {
    return stage >= 1 && stage <= STAGE_COUNT && stageUnlocked[stage - 1];
}

// A number out of range is ignored. The change is in memory only until the next SaveUserDefault.
void GameManager::SetStageUnlocked(int stage) {
    if (stage >= 1 && stage <= STAGE_COUNT) stageUnlocked[stage - 1] = true;
}

// Counted from 1 like the stages: track 10 reads entry 9, and 11 is never unlocked.
bool GameManager::IsMusicUnlocked(int track) {
    return track >= 1 && track <= MUSIC_TRACK_COUNT && musicUnlocked[track - 1];
}

void GameManager::SetMusicUnlocked(int track) {
    if (track >= 1 && track <= MUSIC_TRACK_COUNT) musicUnlocked[track - 1] = true;
}
