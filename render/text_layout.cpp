/*
 * Turns UTF-8 text into positioned glyph quads, and turns label planes toward their viewer.
 * `layout_text` walks each line twice with `walk_line`, first to measure its width and then to
 * place its glyphs, so both passes share the same decoding, kerning and advances. `next_codepoint`
 * feeds both walks and moves the shared byte position on.
 */
#include "render/text_layout.hpp"

#include <glm/geometric.hpp>

#include "render/sdf_font.hpp"

namespace render {
namespace {

constexpr char32_t k_replacement = U'\uFFFD';

// Walks the line starting at `at` (which moves to the start of the next line) from pen
// position `x`, handing `place` each drawn glyph and the pen position at it; returns the pen
// position past the line. Advances and kerning are multiplied by `scale` as they are added.
template <class Place>
float walk_line(const SdfFont& font, std::string_view utf8, std::size_t& at, float x, float scale, Place place) {
  // Null at the start of a line, so no kerning carries over from the line before.
  const Glyph* previous = nullptr;
  while (at < utf8.size()) {
    const char32_t c = next_codepoint(utf8, at);
    if (c == U'\n') break;
    const Glyph* g = font.glyph(c);
    // A codepoint the font lacks takes no space, and `previous` stays, so the glyphs on either
    // side of it are kerned as neighbours.
    if (!g) continue;
    if (previous) x += font.kerning(*previous, *g) * scale;
    previous = g;
    place(*g, x);
    x += g->advance * scale;
  }
  return x;
}

}  // namespace

char32_t next_codepoint(std::string_view utf8, std::size_t& at) {
  // Reads before any bounds check: `at` must be less than the string's size.
  const auto lead = static_cast<unsigned char>(utf8[at++]);
  if (lead < 0x80) return lead;
  int extra = 0;
  char32_t c = 0;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    c = lead & 0x1Fu;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    c = lead & 0x0Fu;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    c = lead & 0x07u;
  } else {
    return k_replacement;
  }
  for (int i = 0; i < extra; ++i) {
    if (at >= utf8.size()) return k_replacement;
    const auto next = static_cast<unsigned char>(utf8[at]);
    // The offending byte is not consumed, so it is decoded afresh next time: E2 82 41 gives U+FFFD
    // and then 'A'.
    if ((next & 0xC0) != 0x80) return k_replacement;
    c = (c << 6) | (next & 0x3Fu);
    ++at;
  }
  return c;
}

void layout_text(const SdfFont& font, std::string_view utf8, float line_height, engine::Alignment alignment,
                 const engine::Rect& box, std::vector<GlyphQuad>& out) {
  if (utf8.empty() || line_height <= 0.0f) return;
  const float scale = line_height / font.line_height();
  const Vec2 fraction = engine::alignment_fraction(alignment);
  int lines = 1;
  for (char ch : utf8) lines += ch == '\n' ? 1 : 0;
  // Two lines of 20 in a box 100 high, at fraction 0.5, start (100 - 40) * 0.5 = 30 below the
  // box's top.
  const float block_top = box.y + (box.height - static_cast<float>(lines) * line_height) * fraction.y;

  std::size_t at = 0;
  for (int line = 0; at <= utf8.size(); ++line) {
    // The measuring walk moves a copy, leaving `at` at the line's start for the placing walk.
    std::size_t end = at;
    const float width = walk_line(font, utf8, end, 0.0f, 1.0f, [](const Glyph&, float) {}) * scale;
    const float baseline = block_top + static_cast<float>(line) * line_height + font.ascent() * scale;
    walk_line(font, utf8, at, box.x + (box.width - width) * fraction.x, scale, [&](const Glyph& g, float x) {
      // A glyph without area, such as a space usually is, moves the pen but yields no quad.
      if (g.size.x <= 0.0f) return;
      const Vec2 min = Vec2(x, baseline) + g.offset * scale;
      out.push_back({min, min + g.size * scale, g.uv});
    });
    if (end >= utf8.size() && at >= utf8.size()) break;
  }
}

Mat4 facing(const Mat4& world, Vec3 viewer) {
  const Vec3 to_viewer = viewer - Vec3(world[3]);
  if (glm::dot(to_viewer, Vec3(world[2])) <= 0.0f) return world;
  Mat4 turned = world;
  // Negating two axes is a half turn, not a mirroring; the up axis and the origin stay as they
  // were.
  turned[0] = -world[0];
  turned[2] = -world[2];
  return turned;
}

}  // namespace render
