/*
 * Turns the game's .wav paths into the .ogg files found by scanning the folders, and passes the
 * calls on to the wrapped player. When music is not in the table and the page agrees to fetch it,
 * playBackgroundMusic silences the old track and keeps the path and loop flag; trackArrived starts
 * it once a rescan finds the file.
 */
#include "host/web/WebAudio.h"

#include <emscripten.h>

#include <filesystem>

namespace host::web {

namespace fs = std::filesystem;

namespace {

// True when the page has the track as a file of its own and fetches it (once; see webapp.js).
EM_JS(int, jsFetchTrack, (const char* stem),
      { return Module.gfFetchTrack && Module.gfFetchTrack(UTF8ToString(stem)) ? 1 : 0; });

std::string stemOf(const std::string& path) {
    return fs::path(path).stem().string();
}

} // namespace

WebAudio::WebAudio(std::unique_ptr<engine::AudioEngine> audio, const std::string& root,
                   const std::vector<std::string>& folders)
    : player(std::move(audio)), root(root), folders(folders) {
    rescan();
}

void WebAudio::rescan() {
    for (const std::string& folder : folders) {
        // With an error code given, a folder that cannot be opened yields no entries instead of
        // throwing.
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(fs::path(root) / folder, ec)) {
            if (entry.path().extension() != ".ogg") continue;
            const std::string name = entry.path().stem().string() + ".wav";
            // emplace leaves a known name alone, so a rescan only adds, and the earlier folder
            // wins a shared name.
            table.emplace(name, entry.path().string());
        }
    }
}

// An unknown name returns the argument itself, so the caller's string must outlive the result;
// callers also compare the two to detect a miss.
const std::string& WebAudio::fileFor(const std::string& path) const {
    const size_t slash = path.find_last_of('/');
    auto it = table.find(slash == std::string::npos ? path : path.substr(slash + 1));
    return it == table.end() ? path : it->second;
}

unsigned WebAudio::playEffect(const std::string& path, bool loop) {
    ++played[path];
    return player->playEffect(fileFor(path), loop);
}

void WebAudio::playBackgroundMusic(const std::string& path, bool loop) {
    musicPath = path;
    musicLoop = loop;
    paused = false;
    coming = fileFor(path) == path && jsFetchTrack(stemOf(path).c_str());
    if (coming)
        player->stopBackgroundMusic(false); // silence, not the scene before's music
    else
        player->playBackgroundMusic(fileFor(path), loop);
}

void WebAudio::trackArrived() {
    rescan();
    // Another track's arrival leaves the wait in place.
    if (!coming || fileFor(musicPath) == musicPath) return;
    coming = false;
    player->playBackgroundMusic(fileFor(musicPath), musicLoop);
    // Started first, then paused, so that a later resume has music to continue.
    if (paused) player->pauseBackgroundMusic();
}

void WebAudio::stopBackgroundMusic(bool releaseData) {
    musicPath.clear();
    coming = false;
    paused = false;
    player->stopBackgroundMusic(releaseData);
}

void WebAudio::pauseBackgroundMusic() {
    paused = true;
    player->pauseBackgroundMusic();
}

void WebAudio::resumeBackgroundMusic() {
    paused = false;
    player->resumeBackgroundMusic();
}

} // namespace host::web
