// The game manager's part of the state dump: the running scene, the switches and the progress record.
#include "Common/SceneNames.h"
#include "Game/app/GameManager.h"
#include "Game/app/ProgressRecord.h"
#include "host/devtools/dump/GameSections.h"

namespace {

using nlohmann::json;

// The unlock arrays go through std::vector<bool> so that they come out as JSON arrays of true and
// false.
json Progress(GameManager& m) {
    json progress = {
        {"stageUnlocked", json(std::vector<bool>(std::begin(m.stageUnlocked), std::end(m.stageUnlocked)))},
        {"musicUnlocked", json(std::vector<bool>(std::begin(m.musicUnlocked), std::end(m.musicUnlocked)))},
        {"lastPlayedMusicTrack", m.lastPlayedMusicTrack},
        {"tutorialDone", m.tutorialDone},
        {"tutorialGrenadeDone", m.tutorialGrenadeDone},
        {"playMusicTrack", m.playMusicTrack},
    };
    // A field points at either an int member or a bool member, and a null intField means the bool
    // one is read. This runs after the fixed keys, so a stored field of the same name replaces the
    // value set above.
    for (const ProgressField& f : StoredProgressFields())
        progress[f.field] = f.intField ? json(m.*f.intField) : json(m.*f.boolField);
    return progress;
}

} // namespace

void host::dump::Manager(nlohmann::json& root) {
    GameManager* m = GameManager::InstanceOrNull();
    if (!m) return;
    const int sceneId = m->GetRunningSceneId();
    // A negative id leaves "scene" out, while "sceneId" below still records the number.
    if (sceneId >= 0) root["scene"] = GetSceneName(sceneId);
    root["manager"] = {{"sceneId", sceneId},
                       {"musicOn", m->IsMusicOn()},
                       {"soundsOn", m->IsSoundsOn()},
                       {"playMusicTrack", m->playMusicTrack},
                       {"progress", Progress(*m)}};
}
