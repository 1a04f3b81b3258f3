/*
 * Gathers the run's state into one json object and writes it to a file as indented text. The
 * host's own keys go in first, from the asset log, the audio engine and the key-value store; the
 * dump sections run last over the same object and may replace them. Sounds and music are named
 * without folder or extension, so the dump doesn't depend on where a file lies or on its format.
 */
#include "host/devtools/StateDump.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/SdlMixerAudio.h"
#include "engine/resources/AssetLog.h"
#include "engine/storage/UserDefault.h"
#include "host/devtools/DumpSections.h"

#include <cstdlib>
#include <fstream>

namespace host {

using nlohmann::json;

// "sounds/hit.wav" gives "hit" and "a.b.ogg" gives "a.b". A name whose only dot comes first, such
// as ".ogg", is kept whole.
std::string bareName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    if (dot != std::string::npos && dot > 0) name.resize(dot);
    return name;
}

namespace {

// What both backends record.
struct AudioRecord {
    // Pointers to the audio engine's own containers, not copies; all null when the engine is
    // neither of the two backends.
    const std::map<std::string, int>* preloaded = nullptr;
    const std::map<std::string, int>* played = nullptr;
    const std::vector<std::string>* history = nullptr;
};

AudioRecord audioRecord(const engine::AudioEngine& audio) {
    if (auto* null = dynamic_cast<const engine::NullAudioEngine*>(&audio))
        return {&null->getPreloaded(), &null->getPlayed(), &null->getMusicHistory()};
    if (auto* mixer = dynamic_cast<const engine::SdlMixerAudio*>(&audio))
        return {&mixer->getPreloaded(), &mixer->getPlayed(), &mixer->getMusicHistory()};
    return {};
}

// Paths that share a bare name are added up: "a/hit.wav" played 2 times and "b/hit.ogg" 3 times
// give "hit": 5.
json countsByBareName(const std::map<std::string, int>* counts) {
    json out = json::object();
    if (!counts) return out;
    for (const auto& [path, count] : *counts) {
        json& slot = out[bareName(path)];
        // operator[] creates a new key as null, hence the test before reading the number.
        slot = (slot.is_number() ? slot.get<int>() : 0) + count;
    }
    return out;
}

std::string musicPath(const engine::AudioEngine& audio) {
    if (auto* null = dynamic_cast<const engine::NullAudioEngine*>(&audio)) return null->getMusicPath();
    if (auto* mixer = dynamic_cast<const engine::SdlMixerAudio*>(&audio)) return mixer->getMusicPath();
    return {};
}

void addAudio(json& root) {
    const engine::AudioEngine& audio = engine::AudioEngine::instance();
    const AudioRecord record = audioRecord(audio);
    root["effects"] = {{"preloaded", countsByBareName(record.preloaded)},
                       {"played", countsByBareName(record.played)}};
    json history = json::array();
    if (record.history)
        for (const std::string& path : *record.history)
            history.push_back(bareName(path));
    const std::string playing = musicPath(audio);
    // null when nothing plays, and also when the backend has no path to name.
    root["music"] = {{"playing", audio.isBackgroundMusicPlaying() && !playing.empty()
                                     ? json(bareName(playing))
                                     : json(nullptr)},
                     {"volume", audio.getBackgroundMusicVolume()},
                     {"history", history}};
}

// The store keeps each value as text with a type beside it; this gives the dump real booleans and
// numbers. Text other than "true" counts as false for a Bool.
json storeValue(const engine::UserDefault::Value& value) {
    switch (value.type) {
    case engine::UserDefault::Type::Bool:
        return value.text == "true";
    case engine::UserDefault::Type::Int:
        // strtoll doesn't throw: text with no leading number gives 0, and one out of range gives
        // the nearest limit.
        return std::strtoll(value.text.c_str(), nullptr, 10);
    case engine::UserDefault::Type::String:
        break;
    }
    return value.text;
}

void addStore(json& root) {
    json store = json::object();
    for (const auto& [key, value] : engine::UserDefault::instance().entries())
        store[key] = storeValue(value);
    root["store"] = store;
}

} // namespace

json buildStateDump(unsigned long framesRun) {
    json root = json::object();
    root["frames"] = framesRun;
    // Set before the sections run, so it stays "none" only if none of them names a scene.
    root["scene"] = "none";
    root["missingAssets"] = engine::AssetLog::missing();
    addAudio(root);
    addStore(root);
    runDumpSections(root);
    return root;
}

bool writeStateDump(const std::string& path, unsigned long framesRun, std::string& error) {
    // Store keys and values, and names out of resource files, are whatever bytes the files held: text that
    // is not UTF-8 is written with U+FFFD in place of the bad bytes instead of throwing.
    const std::string text =
        buildStateDump(framesRun).dump(2, ' ', false, json::error_handler_t::replace) + "\n";
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // The flush belongs to the test: a short text may sit in the stream's buffer, and a full disk
    // would show only when it is written out.
    if (!out || !(out << text) || !out.flush()) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

} // namespace host
