#pragma once
// Parts of the state dump that live with what they describe: the game's sections, listed once
// (dump/GameSections.cpp), and those a run registers for what it has (its window, its cursor). Sections
// run after the host's own keys ("frames", "scene", "missingAssets", "effects", "music", "store"), in name
// order, so a section may also override "scene".
#include <nlohmann/json.hpp>

#include <functional>
#include <string>

namespace host {

using DumpSection = std::function<void(nlohmann::json& root)>;

void registerDumpSection(const std::string& name, DumpSection section);
void unregisterDumpSection(const std::string& name);
void runDumpSections(nlohmann::json& root);

} // namespace host
