#pragma once
// The scenes' names as the trace, the state dump and the web page's probe write them.

// "loading", "menu", "game"; "none" for any other id (no scene yet).
const char* GetSceneName(int sceneId);
