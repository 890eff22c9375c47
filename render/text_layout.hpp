#pragma once
// Places glyph quads for a UTF-8 string: lines split at '\n', each line aligned in a box.
#include <string_view>
#include <vector>

#include "engine/ui/alignment.hpp"
#include "engine/ui/rect.hpp"
#include "render/math.hpp"

namespace render {

class SdfFont;

struct GlyphQuad {
  Vec2 min{0.0f};  // top-left, in the box's units, y down
  Vec2 max{0.0f};
  Vec4 uv{0.0f};
};

// `line_height` is in the box's units. A box of zero size aligns the text around its corner:
// middle_center puts the block's centre there.
void layout_text(const SdfFont& font, std::string_view utf8, float line_height, engine::Alignment alignment,
                 const engine::Rect& box, std::vector<GlyphQuad>& out);

// A label's plane as a viewer at `viewer` should see it: one seen from behind (its plane faces
// -z of `world`) is turned half round its own up axis, so it never reads mirrored.
Mat4 facing(const Mat4& world, Vec3 viewer);

// The next codepoint at `at`, which moves past it; U+FFFD for a broken sequence.
char32_t next_codepoint(std::string_view utf8, std::size_t& at);

}  // namespace render
