#pragma once
// Parts of the state dump that live with what they describe. A part of the program adds its keys to the
// root object by registering a section, from its own file:
//
//     static const host::DumpSectionRegistrar managerSection("manager", [](nlohmann::json& root) { ... });
//
// Sections run after the host's own keys ("frames", "scene", "missingAssets", "effects", "music", "store"),
// in name order, so a section may also override "scene".
#include <nlohmann/json.hpp>

#include <functional>
#include <string>

namespace host {

using DumpSection = std::function<void(nlohmann::json& root)>;

void registerDumpSection(const std::string& name, DumpSection section);
void unregisterDumpSection(const std::string& name);
void runDumpSections(nlohmann::json& root);

struct DumpSectionRegistrar {
    DumpSectionRegistrar(const std::string& name, DumpSection section) {
        registerDumpSection(name, std::move(section));
    }
};

} // namespace host
