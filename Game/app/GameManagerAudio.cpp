// Which music plays, and the effects preloaded while loading.
#include "Game/app/GameManager.h"
#include "engine/audio/AudioEngine.h"

#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace {
constexpr const char* kSoundEffects[] = {
    "ui_btn_tap",      "disabled",     "item_pickup",   "achievement_unlocked",
    "clean_stage",     "multikill",    "shotgun_shot",  "shotgun_pump",
    "shotgun_reload",  "shotgun_full", "player_grunt1", "player_grunt2",
    "noammo",          "explode_s1",   "explode_s2",    "explode_b1",
    "explode_b2",      "explode_head", "zombie01",      "zombie02",
    "zombie03",        "zombie04",     "zombie05",      "zombie06",
    "zombie07",        "zombie08",     "zombie09",      "zombie10",
    "zombie_die01",    "zombie_die02", "zombie_die03",  "zombie_die04",
    "zombie_die05",    "grenade_pin",  "grenade_throw", "grenade_bounce",
    "grenade_explode",
};
// Must change with the list. It also catches a forgotten comma, which would join two neighbouring
// names into one string.
static_assert(std::size(kSoundEffects) == 37);
} // namespace

void GameManager::PreloadSoundEffects() {
    for (const char* name : kSoundEffects)
        PreloadSound(name);
}

void GameManager::PlayMenuMusic() {
    PlayMusic("music_menu", true);
    // Back to full volume, as game track 1 may have lowered it to 0.9.
    engine::AudioEngine::instance().setBackgroundMusicVolume(1.0f);
}

void GameManager::PlayGameMusic() {
    // Tracks unlock in order and track 1 always is, so the playable tracks are 1..n.
    int n = 0;
    // Counts the flags; which ones are set does not matter here.
    for (bool unlocked : musicUnlocked)
        n += unlocked ? 1 : 0;
    if (n < 1) n = 1;
    // With three tracks unlocked, a request for 5 becomes 0, the random pick.
    if (playMusicTrack > n || playMusicTrack < 0) playMusicTrack = 0;

    int track = playMusicTrack;
    if (track == 0) {
        // lrand48() is never negative, so the result lies in 1..n: a draw of 7 with n = 3 gives
        // track 2.
        track = int(lrand48() % n) + 1;
        // Draws again until the track differs from the last one. With a single track that would
        // never end, hence the test of n.
        while (n > 1 && track == lastPlayedMusicTrack)
            track = int(lrand48() % n) + 1;
    }
    char name[32];
    std::snprintf(name, sizeof(name), "music_game%d", track);
    PlayMusic(name, true);

    // The choice moves on even with music off.
    lastPlayedMusicTrack = track;
    // A request holds for one call; the next one picks at random unless a track is set again.
    playMusicTrack = 0;
    engine::AudioEngine::instance().setBackgroundMusicVolume(track == 1 ? 0.9f : 1.0f);
}
