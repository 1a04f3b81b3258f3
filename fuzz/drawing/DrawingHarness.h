#pragma once
// Shared by the loader harnesses: a resource folder of their own, a small software target, and drawing
// what was loaded to it with placements picked from the input, so that every picture reaches SDL.
#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {
class Node;
}

namespace fuzzdraw {

// desktop/graphics under a temporary resource root (set as the engine's), removed at exit.
const std::string& GraphicsDir();
// Makes a generated file (from the build's resource tree) available in that folder.
void LinkGenerated(const std::string& name);
// A w × h PNG of coloured stripes under `name` in that folder: a page for the hand-made seeds.
void WritePage(const std::string& name, int w, int h);
// Writes the bytes to `name` in that folder; returns the full path.
std::string WriteInput(const std::string& name, const uint8_t* data, size_t size);

// Every child of `root` gets a place, turn, scale (now and then a huge or a tiny one), flips and colour
// drawn from `seed`; then the tree is drawn to the target. The caller still owns `root`.
void DrawVaried(engine::Node* root, uint64_t seed);

// Writes the bytes to `name`, loads them as a texture through the texture cache and, when that works,
// draws the whole texture and a part of it (chosen from the bytes, reaching past its edges) varied as
// above. The caches are emptied afterwards, so the next input is read again under the same name.
void LoadTextureAndDraw(const std::string& name, const uint8_t* data, size_t size);

// FNV-1a, to pick placements that follow the input.
uint64_t Hash(const uint8_t* data, size_t size);

} // namespace fuzzdraw
