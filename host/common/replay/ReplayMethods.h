#pragma once
// The game's platform methods for its recorded games, under its app class, answered by the running
// ReplayHub (none: "[]" and false):
//   replayBestGames ()Ljava/lang/String;  a JSON array, best first, at most 10, of
//                                         {"id", "score", "wave", "stage", "date": "YYYY-MM-DD"}
//   replayWatch (Ljava/lang/String;)Z    watches that one from the menus; false when it cannot
namespace host::replay {

void registerReplayMethods();

} // namespace host::replay
