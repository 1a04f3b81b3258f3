/*
 * Keeps a single listener for the whole program and calls it, if one is set, at each reported
 * start.
 */
#include "Game/app/GameStartHook.h"

namespace {
GameStartListener& Listener() {
    static GameStartListener listener;
    return listener;
}
} // namespace

void SetGameStartListener(GameStartListener listener) {
    Listener() = std::move(listener);
}

void NotifyGameStart(const GameStart& start) {
    if (Listener()) Listener()(start);
}
