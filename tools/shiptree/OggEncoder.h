#pragma once
// WAV to OGG Vorbis through Debian's encoder (oggenc, from vorbis-tools), started without a shell.
#include <filesystem>
#include <string>

namespace shiptree {

// `quality` as oggenc takes it (-1..10). False with `error` set when the encoder is missing or fails.
bool encodeOgg(const std::filesystem::path& wav, const std::filesystem::path& ogg, int quality,
               std::string& error);

} // namespace shiptree
