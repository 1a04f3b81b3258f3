// The game services' part of the state dump: what they hold and what this run asked of them.
#include "host/common/services/LocalGameServices.h"
#include "host/devtools/dump/GameSections.h"

void host::dump::GameServices(nlohmann::json& root) {
    root["gameServices"] = host::LocalGameServices::dump();
}
