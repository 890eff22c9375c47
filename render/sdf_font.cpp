#include "render/sdf_font.hpp"

#include <algorithm>
#include <climits>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/core/read_text_file.hpp"

// Static keeps stb's symbols private to this file, so no other copy of stb can clash with it.
#define STB_RECT_PACK_IMPLEMENTATION
#define STBRP_STATIC
#include <stb/stb_rect_pack.h>
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

namespace render {
namespace {

// Big enough for crisp labels across a phone screen; small enough to bake in a few milliseconds.
constexpr float k_line_height = 44.0f;
// Pixels of distance field around each glyph: the outline and the smoothing live here.
constexpr int k_padding = 9;
// The byte stored exactly on a glyph's outline; larger values lie inside and smaller ones outside.
constexpr unsigned char k_on_edge = 128;
// 128 / 9 is about 14.2 levels per pixel, so the field reaches 0 just as the 9 pixels of padding
// run out.
constexpr float k_distance_scale = static_cast<float>(k_on_edge) / k_padding;
constexpr int k_atlas_width = 512;
constexpr int k_max_atlas_height = 2048;
constexpr std::size_t k_font_header = 12;  // the offset table ahead of the table records
constexpr char32_t k_extra_codepoints[] = {U'\u00F7', U'\u00D7'};  // ÷ ×

// Space to tilde is 95 codepoints, and the two extra signs make 97.
std::vector<char32_t> atlas_codepoints() {
  std::vector<char32_t> codepoints;
  for (char32_t c = U' '; c <= U'~'; ++c) codepoints.push_back(c);
  codepoints.insert(codepoints.end(), std::begin(k_extra_codepoints), std::end(k_extra_codepoints));
  return codepoints;
}

struct Bitmap {
  char32_t codepoint;
  int index;              // the font's own glyph number
  unsigned char* pixels;  // owned by stb_truetype, null for an empty glyph (space)
  int width, height, x_offset, y_offset;
  float advance;
};

}  // namespace

struct SdfFont::Impl {
  std::vector<std::uint8_t> ttf;  // stbtt_fontinfo points into it
  stbtt_fontinfo info{};
  float scale = 1.0f;
  float ascent = 0.0f;
  std::unordered_map<char32_t, Glyph> glyphs;
  std::vector<float> kerning;  // glyphs.size() squared, by Glyph::number: left * size + right
  int atlas_height = 0;
  std::vector<std::uint8_t> atlas;
};

SdfFont::SdfFont(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
SdfFont::SdfFont(SdfFont&&) noexcept = default;
SdfFont& SdfFont::operator=(SdfFont&&) noexcept = default;
SdfFont::~SdfFont() = default;

// The reader hands back the whole file as characters, which are copied into bytes; the path goes
// along only to name the font in errors.
engine::Result<SdfFont> SdfFont::load(const std::filesystem::path& file) {
  auto text = engine::read_text_file(file);
  if (!text) return engine::Error{text.error()};
  return from_bytes(std::vector<std::uint8_t>(text->begin(), text->end()), file.string());
}

engine::Result<SdfFont> SdfFont::from_bytes(std::vector<std::uint8_t> ttf, std::string_view source) {
  const std::string where(source);
  auto impl = std::make_unique<Impl>();
  impl->ttf = std::move(ttf);
  const unsigned char* data = impl->ttf.data();
  // stb_truetype trusts the file it is given: the shipped font. The header check keeps a
  // truncated or foreign file from being read past its end before it is recognised.
  if (impl->ttf.size() < k_font_header || impl->ttf.size() > static_cast<std::size_t>(INT_MAX) ||
      stbtt_GetFontOffsetForIndex(data, 0) < 0 || !stbtt_InitFont(&impl->info, data, 0)) {
    return engine::Error{where + ": not a TrueType font"};
  }
  stbtt_fontinfo& info = impl->info;
  impl->scale = stbtt_ScaleForPixelHeight(&info, k_line_height);
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  impl->ascent = static_cast<float>(ascent) * impl->scale;

  std::vector<Bitmap> bitmaps;
  for (char32_t c : atlas_codepoints()) {
    const int index = stbtt_FindGlyphIndex(&info, static_cast<int>(c));
    if (index == 0) continue;
    Bitmap b{c, index, nullptr, 0, 0, 0, 0, 0.0f};
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&info, index, &advance, &bearing);
    b.advance = static_cast<float>(advance) * impl->scale;
    b.pixels = stbtt_GetGlyphSDF(&info, impl->scale, index, k_padding, k_on_edge, k_distance_scale, &b.width,
                                 &b.height, &b.x_offset, &b.y_offset);
    bitmaps.push_back(b);
  }
  if (bitmaps.empty()) return engine::Error{where + ": the font has none of the label glyphs"};

  // One pixel of gap keeps neighbours out of the bilinear filter.
  std::vector<stbrp_rect> rects(bitmaps.size());
  for (std::size_t i = 0; i < bitmaps.size(); ++i) {
    rects[i] = {};
    rects[i].id = static_cast<int>(i);
    rects[i].w = bitmaps[i].width + 1;
    rects[i].h = bitmaps[i].height + 1;
  }
  std::vector<stbrp_node> nodes(k_atlas_width);
  bool packed = false;
  int height = 128;
  for (; height <= k_max_atlas_height && !packed; height *= 2) {
    stbrp_context context;
    stbrp_init_target(&context, k_atlas_width, height, nodes.data(), static_cast<int>(nodes.size()));
    packed = stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())) == 1;
    if (packed) impl->atlas_height = height;
  }
  if (!packed) {
    for (Bitmap& b : bitmaps) stbtt_FreeSDF(b.pixels, nullptr);
    return engine::Error{where + ": the glyphs do not fit a " + std::to_string(k_atlas_width) + "x" +
                         std::to_string(k_max_atlas_height) + " atlas"};
  }

  impl->atlas.assign(static_cast<std::size_t>(k_atlas_width) * static_cast<std::size_t>(impl->atlas_height), 0);
  const auto atlas_w = static_cast<float>(k_atlas_width);
  const auto atlas_h = static_cast<float>(impl->atlas_height);
  for (const stbrp_rect& r : rects) {
    Bitmap& b = bitmaps[static_cast<std::size_t>(r.id)];
    for (int y = 0; y < b.height; ++y) {
      std::copy_n(b.pixels + y * b.width, b.width,
                  impl->atlas.begin() + static_cast<std::ptrdiff_t>((r.y + y) * k_atlas_width + r.x));
    }
    stbtt_FreeSDF(b.pixels, nullptr);
    Glyph& g = impl->glyphs[b.codepoint];
    g.offset = {static_cast<float>(b.x_offset), static_cast<float>(b.y_offset)};
    g.size = {static_cast<float>(b.width), static_cast<float>(b.height)};
    g.uv = {static_cast<float>(r.x) / atlas_w, static_cast<float>(r.y) / atlas_h,
            static_cast<float>(r.x + b.width) / atlas_w, static_cast<float>(r.y + b.height) / atlas_h};
    g.advance = b.advance;
    g.number = static_cast<std::uint16_t>(r.id);
  }
  // Labels are laid out every frame; a pair's kerning read from the font is a table search.
  const std::size_t count = bitmaps.size();
  impl->kerning.resize(count * count);
  for (std::size_t left = 0; left < count; ++left) {
    for (std::size_t right = 0; right < count; ++right) {
      const int advance = stbtt_GetGlyphKernAdvance(&info, bitmaps[left].index, bitmaps[right].index);
      impl->kerning[left * count + right] = static_cast<float>(advance) * impl->scale;
    }
  }
  return SdfFont(std::move(impl));
}

const Glyph* SdfFont::glyph(char32_t codepoint) const {
  const auto it = impl_->glyphs.find(codepoint);
  return it == impl_->glyphs.end() ? nullptr : &it->second;
}

float SdfFont::kerning(const Glyph& left, const Glyph& right) const {
  return impl_->kerning[std::size_t{left.number} * impl_->glyphs.size() + right.number];
}

float SdfFont::line_height() const { return k_line_height; }
float SdfFont::ascent() const { return impl_->ascent; }
// A sampled byte arrives in the shader as 0..1, so 14.2 levels per pixel become about 0.056.
float SdfFont::distance_per_pixel() const { return k_distance_scale / 255.0f; }
// 9 pixels of padding less 1.5 gives 7.5, which keeps the outline's outer edge short of where the
// field bottoms out at 0.
float SdfFont::max_outline() const { return static_cast<float>(k_padding) - 1.5f; }
int SdfFont::atlas_width() const { return k_atlas_width; }
int SdfFont::atlas_height() const { return impl_->atlas_height; }
const std::vector<std::uint8_t>& SdfFont::atlas() const { return impl_->atlas; }

}  // namespace render
