#pragma once
// The game's sections of the state dump, one function each, listed once in GameSections.cpp: every dump
// runs them (with the sections a run registers for itself) in name order.
#include <nlohmann/json.hpp>

#include <utility>
#include <vector>

namespace host::dump {

void Autoplay(nlohmann::json& root);
void GameServices(nlohmann::json& root);
void Manager(nlohmann::json& root); // also sets "scene"
void Menu(nlohmann::json& root);
void Play(nlohmann::json& root);
void Replay(nlohmann::json& root);
void View(nlohmann::json& root);

using Section = void (*)(nlohmann::json& root);
const std::vector<std::pair<const char*, Section>>& GameSections();

} // namespace host::dump
