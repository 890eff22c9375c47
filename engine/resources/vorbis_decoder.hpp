#pragma once
// Reads Ogg Vorbis files, mono or stereo, into 16-bit PCM. Long sounds (the music loop) ship in
// this form: a tenth of their size as WAV, which matters to the page's download.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/result.hpp"

namespace engine {

// `source` names the file in error messages.
Result<AudioClip> decode_vorbis(std::string name, std::span<const std::uint8_t> bytes, std::string_view source);

}  // namespace engine
