/*
 * Runs the registered sections and the game's own over one json root, merged in a map so that
 * names set the order.
 */
#include "host/devtools/DumpSections.h"

#include "host/devtools/dump/GameSections.h"

#include <map>

namespace host {

namespace {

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
    // A copy, so a section may register or unregister others while it runs. emplace keeps a
    // registered section over a game one of the same name.
    std::map<std::string, DumpSection> all = sections();
    for (const auto& [name, section] : dump::GameSections())
        all.emplace(name, section);
    for (const auto& [name, section] : all)
        section(root);
}

} // namespace host
