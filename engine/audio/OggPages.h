#pragma once
// The Ogg container as libogg will see it: every page whole, in sequence and with a correct checksum (a
// bad page makes libogg hunt for the next "OggS", which may sit inside a page we did not look at), and
// every stream a Vorbis stream whose channel count and rate the mixer can take.
#include <cstddef>
#include <cstdint>
#include <string>

namespace engine::soundfile {

// Empty when the file may be decoded, otherwise why not.
std::string checkOggVorbis(const uint8_t* data, size_t size);

} // namespace engine::soundfile
