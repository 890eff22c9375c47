#pragma once
// The 9-slice borders pictures are shipped with: a JSON object from picture name to
// [left, top, right, bottom] in pixels.
#include <map>
#include <string>
#include <string_view>

#include "engine/core/result.hpp"
#include "engine/ui/image.hpp"

namespace engine {

using SpriteSlices = std::map<std::string, ImageBorder, std::less<>>;

// Fails on the first bad entry, naming it; `source` names the file in the message.
Result<SpriteSlices> parse_sprite_slices(std::string_view json_text, std::string_view source);

}  // namespace engine
