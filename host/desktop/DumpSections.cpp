#include "host/desktop/DumpSections.h"

#include <map>

namespace host {

namespace {

// Built on first use: registrars in other files run during static initialisation.
std::map<std::string, DumpSection>& sections() {
    static std::map<std::string, DumpSection> all;
    return all;
}

} // namespace

void registerDumpSection(const std::string& name, DumpSection section) {
    sections()[name] = std::move(section);
}

void unregisterDumpSection(const std::string& name) {
    sections().erase(name);
}

void runDumpSections(nlohmann::json& root) {
    for (const auto& [name, section] : sections())
        section(root);
}

} // namespace host
