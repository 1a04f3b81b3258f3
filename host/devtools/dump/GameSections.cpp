/*
 * Keeps one table that pairs a section name with the function filling it, built on the first call
 * and shared by reference afterwards.
 */
#include "host/devtools/dump/GameSections.h"

namespace host::dump {

const std::vector<std::pair<const char*, Section>>& GameSections() {
    static const std::vector<std::pair<const char*, Section>> sections = {
        {"autoplay", Autoplay}, {"gameServices", GameServices},
        {"manager", Manager},   {"menu", Menu},
        {"play", Play},         {"replay", Replay},
        {"view", View},
    };
    return sections;
}

} // namespace host::dump
