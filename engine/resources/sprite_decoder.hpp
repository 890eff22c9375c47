#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/result.hpp"
#include "engine/resources/sprite.hpp"

namespace engine {

// Decodes PNG bytes to RGBA8; `source` names the file in error messages.
Result<Sprite> decode_sprite(std::string name, std::span<const std::uint8_t> bytes, std::string_view source);

}  // namespace engine
