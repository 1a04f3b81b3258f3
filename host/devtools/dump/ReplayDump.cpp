/*
 * Carries the replay state past the life of the hub: the section's destructor stores a snapshot in
 * a static, and Replay copies that into the dump.
 */
#include "host/devtools/dump/ReplayDump.h"

#include "host/devtools/dump/GameSections.h"

namespace host {

namespace {

// These defaults are what the dump shows if no section was destroyed before it.
nlohmann::json& lastSeen() {
    static nlohmann::json seen = {
        {"running", false}, {"demo", false}, {"id", ""}, {"frame", 0}, {"recording", false}};
    return seen;
}

} // namespace

void dump::Replay(nlohmann::json& root) {
    root["replay"] = lastSeen();
}

ReplayDumpSection::~ReplayDumpSection() {
    const replay::ReplaySource* source = hub.played();
    lastSeen() = {{"running", hub.isWatching()},
                  {"demo", hub.isDemo()},
                  {"id", hub.watchedId()},
                  {"frame", source ? source->gameFrame() : 0},
                  {"recording", hub.isRecording()}};
}

} // namespace host
