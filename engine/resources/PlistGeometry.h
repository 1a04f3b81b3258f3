#pragma once
// The geometry strings of sheet property lists: "{x,y}" and "{{x,y},{w,h}}". Internal to the caches.
#include "engine/core/Geometry.h"

#include <string_view>

namespace engine {

// Exactly two (or four) finite numbers between the braces; false otherwise.
bool parsePlistPoint(std::string_view text, Vec2& out);
bool parsePlistRect(std::string_view text, Rect& out);

} // namespace engine
