/*
 * Forwards events to the one static sink, and drops them while none is set.
 */
#include "Common/Trace.h"

#include "Common/SceneNames.h"

#include <nlohmann/json.hpp>

void Trace::Emit(const char* event, const nlohmann::ordered_json& fields) {
    if (sink) sink->WriteEvent(event, fields);
}

void Trace::OnSceneChange(int sceneId) {
    // Emit checks again, but its JSON argument would already have been built by then.
    if (!sink) return;
    Emit("scene", {{"scene", GetSceneName(sceneId)}});
}

void Trace::OnSave(const char* reason, bool flush) {
    if (!sink) return;
    Emit("save", {{"reason", reason}, {"flush", flush}});
}
