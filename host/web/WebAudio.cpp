#include "host/web/WebAudio.h"

#include <filesystem>

namespace host::web {

namespace fs = std::filesystem;

WebAudio::WebAudio(std::unique_ptr<engine::AudioEngine> audio, const std::string& root,
                   const std::vector<std::string>& folders)
    : player(std::move(audio)), root(root), folders(folders) {
    rescan();
}

void WebAudio::rescan() {
    for (const std::string& folder : folders) {
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(fs::path(root) / folder, ec)) {
            if (entry.path().extension() != ".ogg") continue;
            const std::string name = entry.path().stem().string() + ".wav";
            table.emplace(name, entry.path().string());
        }
    }
}

const std::string& WebAudio::fileFor(const std::string& path) const {
    const size_t slash = path.find_last_of('/');
    auto it = table.find(slash == std::string::npos ? path : path.substr(slash + 1));
    return it == table.end() ? path : it->second;
}

unsigned WebAudio::playEffect(const std::string& path, bool loop) {
    ++played[path];
    return player->playEffect(fileFor(path), loop);
}

void WebAudio::playBackgroundMusic(const std::string& path, bool loop) {
    musicPath = path;
    player->playBackgroundMusic(fileFor(path), loop);
}

void WebAudio::stopBackgroundMusic(bool releaseData) {
    musicPath.clear();
    player->stopBackgroundMusic(releaseData);
}

} // namespace host::web
