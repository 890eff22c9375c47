#pragma once
// Reads RIFF/WAVE files of 16-bit PCM, mono or stereo, at any rate. Every size in the file is
// checked against the bytes really there, so a truncated or lying header is an error, never a
// read past the end.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/result.hpp"

namespace engine {

// `source` names the file in error messages.
Result<AudioClip> decode_wav(std::string name, std::span<const std::uint8_t> bytes, std::string_view source);

}  // namespace engine
