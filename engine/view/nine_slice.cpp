/*
 * Splits one UI quad into a three by three grid whose outer rows and columns keep their drawn
 * size. The same cutting function runs twice per axis, once over the quad's screen length and once
 * over the picture's, and matching cuts pair each piece's corners with its texture coordinates.
 */
#include "engine/view/nine_slice.hpp"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace engine {
namespace {

// Cut positions 0, a, b, 1 along one side; a and b squeezed so that a <= b.
std::array<float, 4> cuts(float near_side, float far_side, float length) {
  // Both sides shrink by one factor: borders 30 and 10 on a length of 20 give k = 0.5, so 15 and
  // 5, and both inner cuts land on 0.75.
  if (near_side + far_side > length) {
    const float k = length / (near_side + far_side);
    near_side *= k;
    far_side *= k;
  }
  return {0.0f, near_side / length, 1.0f - far_side / length, 1.0f};
}

}  // namespace

void append_nine_slice(const UiItem& whole, Vec2 picture_size, const ImageBorder& border, float pixel_scale,
                       std::vector<UiItem>& out) {
  const auto& c = whole.quad.corners;
  const Vec2 across = c[1] - c[0];
  const Vec2 down = c[3] - c[0];
  const float width = glm::length(across);
  const float height = glm::length(down);
  // Each length here is divided by later, so a zero one, such as the size of a picture that did
  // not load, passes the quad through whole.
  if (border.empty() || width <= 0.0f || height <= 0.0f || picture_size.x <= 0.0f || picture_size.y <= 0.0f) {
    out.push_back(whole);
    return;
  }
  const auto s = cuts(border.left * pixel_scale, border.right * pixel_scale, width);
  const auto t = cuts(border.top * pixel_scale, border.bottom * pixel_scale, height);
  const Vec4& uv = whole.quad.uv;
  // Unscaled, since these cuts are fractions of the picture itself; the mix below maps them into
  // the item's own uv range.
  const auto pu = cuts(border.left, border.right, picture_size.x);
  const auto pv = cuts(border.top, border.bottom, picture_size.y);
  auto at = [&](float si, float ti) { return c[0] + si * across + ti * down; };
  for (std::size_t row = 0; row < 3; ++row)
    for (std::size_t col = 0; col < 3; ++col) {
      // Squeezed or missing borders leave empty columns or rows, which give no piece.
      if (s[col + 1] <= s[col] || t[row + 1] <= t[row]) continue;
      UiItem piece = whole;
      piece.quad.corners = {at(s[col], t[row]), at(s[col + 1], t[row]), at(s[col + 1], t[row + 1]),
                            at(s[col], t[row + 1])};
      piece.quad.uv = {glm::mix(uv.x, uv.z, pu[col]), glm::mix(uv.y, uv.w, pv[row]), glm::mix(uv.x, uv.z, pu[col + 1]),
                       glm::mix(uv.y, uv.w, pv[row + 1])};
      out.push_back(piece);
    }
}

}  // namespace engine
