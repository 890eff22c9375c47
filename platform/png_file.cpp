/*
 * Encodes a picture to PNG in memory and only then opens the file, so a bad size, a refused path
 * or a failed encoding leaves an existing file as it was. Reading loads the whole file and hands
 * its bytes to the engine's sprite decoder.
 */
#include "platform/png_file.hpp"

#include <climits>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/output_path.hpp"
#include "engine/core/read_text_file.hpp"
#include "engine/resources/sprite_decoder.hpp"

// Static keeps stb's symbols private to this file, so no other copy of stb can clash with it.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

namespace platform {
namespace {

// stb's write callback: context is the vector given to stbi_write_png_to_func, and appending keeps
// the order however many pieces arrive.
void append_bytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<unsigned char>*>(context);
  const auto* bytes = static_cast<const unsigned char*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

engine::Result<void> write_png(const std::filesystem::path& file, const engine::Sprite& picture) {
  const std::string where = file.string();
  const std::size_t row = static_cast<std::size_t>(picture.width) * 4;
  // stb sees only a pointer and cannot check the buffer's length; its stride is an int, hence the
  // INT_MAX bound. A 2x3 picture needs rows of 8 bytes, 24 in all.
  if (picture.width <= 0 || picture.height <= 0 || row > static_cast<std::size_t>(INT_MAX) ||
      picture.pixels.size() != row * static_cast<std::size_t>(picture.height)) {
    return engine::Error{where + ": the picture's pixels do not match its size " + std::to_string(picture.width) +
                         "x" + std::to_string(picture.height)};
  }
  if (const std::string refused = engine::output_path_refusal(file); !refused.empty())
    return engine::Error{where + ": " + refused};
  std::vector<unsigned char> png;
  if (!stbi_write_png_to_func(append_bytes, &png, picture.width, picture.height, 4, picture.pixels.data(),
                              static_cast<int>(row))) {
    return engine::Error{where + ": PNG encoding failed"};
  }
  // A folder that cannot be made shows up as the failed write below.
  std::error_code ignored;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  // Closing flushes what is still buffered, so a late write error is caught by the test that
  // follows.
  out.close();
  if (!out) return engine::Error{where + ": cannot write"};
  return {};
}

engine::Result<engine::Sprite> read_png(const std::filesystem::path& file) {
  auto bytes = engine::read_text_file(file);
  if (!bytes) return engine::Error{bytes.error()};
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->data());
  return engine::decode_sprite(file.filename().string(), {data, bytes->size()}, file.string());
}

}  // namespace platform
