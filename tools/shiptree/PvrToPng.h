#pragma once
// A PVR texture as the generator writes it (version 3, uncompressed RGBA8888) rewritten as PNG: a twentieth
// of the bytes, the same pixels.
#include <filesystem>
#include <string>

namespace shiptree {

// False with `error` set when the file is not such a texture or the PNG cannot be written.
bool pvrToPng(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error);

} // namespace shiptree
