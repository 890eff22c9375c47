#pragma once
// One TrueType font rasterised once into a signed-distance-field atlas (stb_truetype): the
// glyphs the game shows (printable ASCII, "÷" and "×") stay sharp at any size and take an
// outline for free. Codepoints outside the atlas are not drawn.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/result.hpp"
#include "render/math.hpp"

namespace render {

struct Glyph {
  Vec2 offset{0.0f};  // the quad's top-left from the pen on the baseline, atlas pixels, y down
  Vec2 size{0.0f};    // atlas pixels
  Vec4 uv{0.0f};      // u0, v0 (top-left), u1, v1
  float advance = 0.0f;
  std::uint16_t number = 0;  // the glyph's place in its font's atlas, 0 up
};

class SdfFont {
 public:
  static engine::Result<SdfFont> load(const std::filesystem::path& file);
  static engine::Result<SdfFont> from_bytes(std::vector<std::uint8_t> ttf, std::string_view source);
  SdfFont(SdfFont&&) noexcept;
  SdfFont& operator=(SdfFont&&) noexcept;
  ~SdfFont();

  // Null for a codepoint the atlas lacks.
  const Glyph* glyph(char32_t codepoint) const;
  float kerning(const Glyph& left, const Glyph& right) const;  // atlas pixels
  // The atlas is drawn at this line height (ascent to descent), in pixels.
  float line_height() const;
  float ascent() const;  // atlas pixels above the baseline
  // How far the stored distance moves per atlas pixel, in 0..1 units (0.5 is the edge).
  float distance_per_pixel() const;
  // The widest outline the field holds, in atlas pixels.
  float max_outline() const;

  int atlas_width() const;
  int atlas_height() const;
  const std::vector<std::uint8_t>& atlas() const;  // one byte a pixel, rows from the top

 private:
  struct Impl;
  explicit SdfFont(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace render
