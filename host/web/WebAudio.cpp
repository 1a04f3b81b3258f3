#include "host/web/WebAudio.h"

namespace host::web {

unsigned WebAudio::playEffect(const std::string& path, bool loop) {
    ++played[path];
    return player->playEffect(path, loop);
}

void WebAudio::playBackgroundMusic(const std::string& path, bool loop) {
    musicPath = path;
    player->playBackgroundMusic(path, loop);
}

void WebAudio::stopBackgroundMusic(bool releaseData) {
    musicPath.clear();
    player->stopBackgroundMusic(releaseData);
}

} // namespace host::web
