/*
 * Decodes PNG bytes held in memory into a Sprite. stb_image does the decoding into a buffer of its
 * own, which is copied into the sprite and then released.
 */
#include "engine/resources/sprite_decoder.hpp"

#include <climits>
#include <utility>

// Static keeps stb's symbols private to this file, so no other copy of stb can clash with it.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_FAILURE_USERMSG
#include <stb/stb_image.h>

namespace engine {
namespace {

constexpr int k_rgba_channels = 4;

}  // namespace

Result<Sprite> decode_sprite(std::string name, std::span<const std::uint8_t> bytes, std::string_view source) {
  const std::string where(source);
  if (bytes.empty()) return Error{where + ": empty image file"};
  // stb takes the length as an int.
  if (bytes.size() > static_cast<std::size_t>(INT_MAX)) return Error{where + ": image file too large"};
  int width = 0;
  int height = 0;
  int channels_in_file = 0;
  // Asking for four channels makes stb convert other layouts, so the size computed below holds
  // whatever the file stores.
  stbi_uc* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height,
                                          &channels_in_file, k_rgba_channels);
  if (!pixels) return Error{where + ": cannot decode image (" + stbi_failure_reason() + ")"};
  Sprite sprite{std::move(name), width, height, {}};
  // Widened before multiplying, so the product is not computed in int; a 2 by 3 picture gives 24
  // bytes.
  const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * k_rgba_channels;
  sprite.pixels.assign(pixels, pixels + size);
  stbi_image_free(pixels);
  return sprite;
}

}  // namespace engine
