#include "Common/Trace.h"

#include "Common/GameManagerBase.h"

#include <nlohmann/json.hpp>

void Trace::Emit(const char* event, const nlohmann::ordered_json& fields) {
    if (sink) sink->WriteEvent(event, fields);
}

void Trace::OnSceneChange(int sceneId) {
    if (!sink) return;
    const char* name = sceneId == SCENE_LOADING ? "loading" : sceneId == SCENE_MENU ? "menu" : "game";
    Emit("scene", {{"scene", name}});
}

void Trace::OnSave(const char* reason, bool flush) {
    if (!sink) return;
    Emit("save", {{"reason", reason}, {"flush", flush}});
}
