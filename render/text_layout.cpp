#include "render/text_layout.hpp"

#include "render/sdf_font.hpp"

namespace render {
namespace {

constexpr char32_t k_replacement = U'\uFFFD';

// Width of the line starting at `at`, which moves to the start of the next line.
float line_width(const SdfFont& font, std::string_view utf8, std::size_t& at) {
  float width = 0.0f;
  char32_t previous = 0;
  while (at < utf8.size()) {
    const char32_t c = next_codepoint(utf8, at);
    if (c == U'\n') break;
    const Glyph* g = font.glyph(c);
    if (!g) continue;
    if (previous) width += font.kerning(previous, c);
    width += g->advance;
    previous = c;
  }
  return width;
}

}  // namespace

char32_t next_codepoint(std::string_view utf8, std::size_t& at) {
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
  const float block_top = box.y + (box.height - static_cast<float>(lines) * line_height) * fraction.y;

  std::size_t at = 0;
  for (int line = 0; at <= utf8.size(); ++line) {
    std::size_t end = at;
    const float width = line_width(font, utf8, end) * scale;
    Vec2 pen{box.x + (box.width - width) * fraction.x,
             block_top + static_cast<float>(line) * line_height + font.ascent() * scale};
    char32_t previous = 0;
    while (at < utf8.size()) {
      const char32_t c = next_codepoint(utf8, at);
      if (c == U'\n') break;
      const Glyph* g = font.glyph(c);
      if (!g) continue;
      if (previous) pen.x += font.kerning(previous, c) * scale;
      previous = c;
      if (g->size.x > 0.0f) {
        const Vec2 min = pen + g->offset * scale;
        out.push_back({min, min + g->size * scale, g->uv});
      }
      pen.x += g->advance * scale;
    }
    if (end >= utf8.size() && at >= utf8.size()) break;
  }
}

}  // namespace render
