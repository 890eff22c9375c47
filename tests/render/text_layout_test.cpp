/*
 * Checks the font and the text layout without drawing anything: which glyphs the shipped font has
 * and how wide they are, how bad font files are reported, how UTF-8 is decoded and where glyph
 * quads end up. The glyph and layout tests share one loaded font, and the layout tests judge
 * positions from the quads that layout_text appends.
 */
#include "render/text_layout.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/view/label_box.hpp"
#include "game/look/look.hpp"
#include "render/gl_renderer.hpp"
#include "render/sdf_font.hpp"

namespace render {
namespace {

// Loaded on the first call and kept until the program ends, so the tests may hold references and
// glyph pointers into it.
const SdfFont& shipped_font() {
  static const SdfFont font = [] {
    auto loaded = SdfFont::load(std::filesystem::path(SKYVANE_ASSETS_DIR) / ZandrelSkyvane::k_font_file);
    EXPECT_TRUE(loaded) << loaded.error();
    return std::move(loaded.value());
  }();
  return font;
}

TEST(SdfFont, ShippedFontHasEveryGlyphOfTheGameLabels) {
  for (char32_t c : std::u32string(U"+-0123456789X.:%\u00F7\u00D7")) {
    EXPECT_NE(shipped_font().glyph(c), nullptr) << static_cast<std::uint32_t>(c);
  }
}

// The view keeps labels apart by this bound, without the font.
TEST(SdfFont, NoGlyphOfTheWorldLabelsAdvancesPastTheViewsBound) {
  for (char32_t c : std::u32string(U"+-0123456789X.\u00F7\u00D7")) {
    const Glyph* g = shipped_font().glyph(c);
    ASSERT_NE(g, nullptr);
    // Dividing by the line height makes the advance independent of the size the font was loaded
    // at.
    EXPECT_LE(g->advance / shipped_font().line_height(), engine::k_label_advance_bound) << static_cast<std::uint32_t>(c);
  }
}

TEST(SdfFont, FileThatIsNotAFontFailsNamingIt) {
  // One input is too short to hold a font header, the other long enough but with the wrong
  // content; both must give the same message.
  for (const std::string& bytes : {std::string("ab"), std::string(64, 'x')}) {
    auto font = SdfFont::from_bytes(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), "labels.ttf");
    ASSERT_FALSE(font);
    EXPECT_EQ(font.error(), "labels.ttf: not a TrueType font");
  }
  auto missing = SdfFont::load("/nonexistent/font.ttf");
  ASSERT_FALSE(missing);
  EXPECT_NE(missing.error().find("/nonexistent/font.ttf"), std::string::npos) << missing.error();
}

TEST(TextLayout, DecodesUtf8AndReplacesBrokenSequences) {
  struct Case {
    std::string utf8;
    std::u32string expected;
  };
  const Case cases[] = {
      {"X2", U"X2"},
      {"\xC3\xB7" "2", U"\u00F7" "2"},
      {"\xC3", U"\uFFFD"},                  // cut short
      {"\xC3" "A", U"\uFFFD" "A"},          // continuation missing: the next letter survives
      {"\xFF" "1", U"\uFFFD" "1"},          // not a lead byte
      {"\xE2\x82\xAC", U"\u20AC"},          // three bytes
  };
  for (const Case& c : cases) {
    std::u32string decoded;
    // The loop has no step of its own: next_codepoint moves at forward, and must do so even for a
    // broken sequence or the loop would not end.
    for (std::size_t at = 0; at < c.utf8.size();) decoded += next_codepoint(c.utf8, at);
    EXPECT_EQ(decoded, c.expected) << c.utf8;
  }
}

// Starts inside out so that the first quad replaces all four sides. Y grows downward, so top is
// the smallest y; with no quads the bounds stay inside out.
struct Bounds {
  float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
};

Bounds bounds(const std::vector<GlyphQuad>& quads) {
  Bounds b;
  for (const GlyphQuad& q : quads) {
    b.left = std::min(b.left, q.min.x);
    b.top = std::min(b.top, q.min.y);
    b.right = std::max(b.right, q.max.x);
    b.bottom = std::max(b.bottom, q.max.y);
  }
  return b;
}

TEST(TextLayout, MiddleCentreOfAnEmptyBoxCentresTheBlockOnItsCorner) {
  std::vector<GlyphQuad> quads;
  layout_text(shipped_font(), "+50", 2.0f, engine::Alignment::middle_center, {}, quads);
  ASSERT_EQ(quads.size(), 3u);
  const Bounds b = bounds(quads);
  // The sum is twice the centre's offset, so the block may sit 0.15 off.
  EXPECT_NEAR(b.left + b.right, 0.0f, 0.3f);
  // Half the line height of 2 plus the field's margin of 0.4 makes 1.4, just within the limit.
  EXPECT_GT(b.top, -1.5f);
  EXPECT_LT(b.bottom, 1.5f);
  EXPECT_LT(b.top, 0.0f);
  EXPECT_GT(b.bottom, 0.0f);
}

TEST(TextLayout, EachLineStartsOneLineHeightBelowTheLast) {
  std::vector<GlyphQuad> one;
  std::vector<GlyphQuad> two;
  layout_text(shipped_font(), "8", 10.0f, engine::Alignment::upper_left, {5.0f, 20.0f, 100.0f, 100.0f}, one);
  layout_text(shipped_font(), "8\n8", 10.0f, engine::Alignment::upper_left, {5.0f, 20.0f, 100.0f, 100.0f}, two);
  ASSERT_EQ(one.size(), 1u);
  // The newline itself yields no quad. Using the same glyph on both lines leaves the line step as
  // the only difference in y.
  ASSERT_EQ(two.size(), 2u);
  EXPECT_FLOAT_EQ(two[0].min.y, one[0].min.y);
  EXPECT_FLOAT_EQ(two[1].min.y, one[0].min.y + 10.0f);
  EXPECT_FLOAT_EQ(two[1].min.x, two[0].min.x);
  // The quad carries the distance field's margin, a fifth of the line height, around the glyph.
  EXPECT_NEAR(one[0].min.x, 5.0f, 2.5f);
}

}  // namespace
}  // namespace render
