// The game services' part of the state dump: what they hold and what this run asked of them.
#include "host/common/services/LocalGameServices.h"
#include "host/desktop/DumpSections.h"

namespace {

const host::DumpSectionRegistrar gameServicesSection("gameServices", [](nlohmann::json& root) {
    root["gameServices"] = host::LocalGameServices::dump();
});

} // namespace
