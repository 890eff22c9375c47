/*
 * Resolves picture names to textures with their size and border, remembering each answer. The
 * first lookup that has Resources also reads the border file, before the picture's entry is filled
 * in, because the border is copied into the entry and not looked up again.
 */
#include "engine/view/sprite_textures.hpp"

#include <filesystem>

#include "engine/core/log.hpp"
#include "engine/core/read_text_file.hpp"
#include "engine/resources/resources.hpp"
#include "engine/view/view_assets.hpp"

namespace engine {
namespace {

constexpr const char* k_slices_file = "images/slices.json";

}  // namespace

const SpriteTextures::Entry& SpriteTextures::get(std::string_view name, Resources* resources) {
  if (auto it = entries_.find(name); it != entries_.end()) return it->second;
  Entry entry;
  if (resources) {
    if (!slices_loaded_) load_slices(*resources);
    auto sprite = resources->sprite(name);
    if (sprite) {
      entry.width = static_cast<float>(sprite.value()->width);
      entry.height = static_cast<float>(sprite.value()->height);
      entry.texture = assets_.textures.add_shared(sprite.value());
      if (auto slice = slices_.find(name); slice != slices_.end()) entry.border = slice->second;
    } else {
      log_error(sprite.error());
    }
  }
  // Failed and Resources-less names are stored as well, so they stay empty. Map nodes do not move,
  // so the returned reference survives later insertions.
  return entries_.emplace(std::string(name), entry).first->second;
}

void SpriteTextures::load_slices(const Resources& resources) {
  // Set before reading, so a missing or broken file is not tried again for every new picture.
  slices_loaded_ = true;
  const std::filesystem::path path = std::filesystem::path(resources.assets_folder()) / k_slices_file;
  if (!std::filesystem::exists(path)) return;  // pictures without borders
  auto text = read_text_file(path);
  // A read error is wrapped as a parse result, so both kinds of failure reach the one log line
  // below.
  auto parsed = text ? parse_sprite_slices(text.value(), path.string()) : Result<SpriteSlices>(Error{text.error()});
  if (parsed)
    slices_ = std::move(parsed.value());
  else
    log_error(parsed.error());
}

}  // namespace engine
