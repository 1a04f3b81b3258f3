#pragma once
// The animated characters: the player and the three zombie kinds, drawn from rigs.
#include "common/Frame.h"

#include <filesystem>
#include <vector>

namespace assetgen::characters {

// Every frame of the player (player_*).
void drawPlayerFrames(std::vector<Frame>& out);
// Every frame of zombie kind 1, 2 or 3 (zombieK_*).
void drawZombieFrames(int kind, std::vector<Frame>& out);
// Writes every character frame as DIR/<name>.png (untrimmed), for review.
void dumpFrames(const std::filesystem::path& dir);

} // namespace assetgen::characters
