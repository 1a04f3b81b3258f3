#pragma once
// Game events for tools outside the program: the desktop host's --trace writes each one as a line of JSON.
// While no sink listens an event costs one null check, so build an event's fields only when IsOn().
#include <nlohmann/json_fwd.hpp>

class TraceSink {
public:
    virtual ~TraceSink() = default;
    // `fields` holds the event's own keys, in the order they were added.
    virtual void WriteEvent(const char* event, const nlohmann::ordered_json& fields) = 0;
};

class Trace {
public:
    // Not owned; null stops the trace.
    static void SetSink(TraceSink* newSink) { sink = newSink; }
    static bool IsOn() { return sink != nullptr; }
    static void Emit(const char* event, const nlohmann::ordered_json& fields);
    // "scene": the scene about to run (SCENE_LOADING, SCENE_MENU or SCENE_GAME).
    static void OnSceneChange(int sceneId);
    // "save": the progress record was written to the store, and flushed to its file when `flush`. `reason`
    // is "autosave", "quicksave", "gameover", "unlock", "quit", "init" or "switch".
    static void OnSave(const char* reason, bool flush);

private:
    static inline TraceSink* sink = nullptr;
};
