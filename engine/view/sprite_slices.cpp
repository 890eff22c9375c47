/*
 * Builds the border map locally and returns it only once the whole object has been read, so a
 * caller gets the full map or one error; an empty object gives an empty map.
 */
#include "engine/view/sprite_slices.hpp"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/data/json_document.hpp"

namespace engine {

Result<SpriteSlices> parse_sprite_slices(std::string_view json_text, std::string_view source) {
  auto parsed = parse_json(json_text);
  if (!parsed) return Error{std::string(source) + ": " + parsed.error()};
  const nlohmann::ordered_json& root = parsed.value();
  if (!root.is_object()) return Error{std::string(source) + ": expected an object of picture names"};
  SpriteSlices slices;
  for (const auto& [name, value] : root.items()) {
    ImageBorder border;
    float* sides[] = {&border.left, &border.top, &border.right, &border.bottom};
    // A wrong type or length leaves this false, which keeps the loop from indexing value at all.
    bool valid = value.is_array() && value.size() == 4;
    for (std::size_t i = 0; valid && i < 4; ++i) {
      // A side beyond a float's range would stretch a picture by infinity.
      valid = value[i].is_number() && value[i].get<double>() >= 0.0 &&
              value[i].get<double>() <= static_cast<double>(std::numeric_limits<float>::max());
      // Sides before a bad one are already written by then, but the border is dropped with the
      // error.
      if (valid) *sides[i] = value[i].get<float>();
    }
    if (!valid) return Error{std::string(source) + ": \"" + name + "\" must be [left, top, right, bottom], pixels >= 0"};
    slices.emplace(name, border);
  }
  return slices;
}

}  // namespace engine
