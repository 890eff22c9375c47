/*
 * Measures world labels and UI texts as pixel boxes from their characters and line breaks alone.
 * Both box builders take their width from label_width_bound and their height from the line count.
 * label_box then projects the four corners of that rectangle through to_screen and bounds the
 * results, while lines_box stays in pixels throughout. No state is kept between calls.
 */
#include "engine/view/label_box.hpp"

#include <algorithm>
#include <array>

#include <glm/geometric.hpp>

namespace engine {
namespace {

// Nearer than this a point is taken as on the camera's plane.
constexpr float k_min_depth = 1e-4f;

// Bytes of the form 10xxxxxx continue a UTF-8 character and are skipped, so a two-byte character
// counts once.
std::size_t codepoints(std::string_view line) {
  return static_cast<std::size_t>(
      std::count_if(line.begin(), line.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::size_t line_count(std::string_view text) {
  return 1 + static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

}  // namespace

float label_width_bound(std::string_view utf8, float line_height) {
  std::size_t widest = 0;
  // Without a further newline, find gives npos, min cuts it to the size, and start passes the end.
  // "ab\nc" at line height 10 has a widest line of 2, so 2 * 0.65 * 10 = 13.
  for (std::size_t start = 0; start <= utf8.size();) {
    const std::size_t end = std::min(utf8.find('\n', start), utf8.size());
    widest = std::max(widest, codepoints(utf8.substr(start, end - start)));
    start = end + 1;
  }
  return static_cast<float>(widest) * k_label_advance_bound * line_height;
}

std::optional<ScreenPoint> to_screen(const CameraView& camera, Vec3 world) {
  const Vec4 clip = camera.projection * camera.view * Vec4(world, 1.0f);
  // Tested before the division: a w of zero or less would blow up or mirror the point.
  if (clip.w < k_min_depth) return std::nullopt;
  const Vec2 ndc = Vec2(clip) / clip.w;
  const Viewport& v = camera.viewport;
  return ScreenPoint{{static_cast<float>(v.x) + (ndc.x + 1.0f) * 0.5f * static_cast<float>(v.width),
                      static_cast<float>(v.y) + (1.0f - ndc.y) * 0.5f * static_cast<float>(v.height)},
                     clip.w};
}

std::optional<Rect> label_box(const TextItem& text, const CameraView& camera) {
  const auto lines = line_count(text.text);
  const float margin = std::max(text.outline, 0.0f) * text.size;
  const float width = label_width_bound(text.text, text.size) + 2.0f * margin;
  const float height = static_cast<float>(lines) * text.size + 2.0f * margin;
  // As the renderer lays a label out: the alignment point at the origin, y up on the plane.
  const Vec2 fraction = alignment_fraction(text.alignment);
  const float left = -fraction.x * width;
  const float top = fraction.y * height;
  const Vec3 origin(text.world[3]);
  Vec3 right(text.world[0]);
  Vec3 up(text.world[1]);
  if (text.billboard) {
    // The rows of the view's rotation are the camera's axes in world space; the old axis lengths
    // keep the label's scale.
    right = Vec3(camera.view[0][0], camera.view[1][0], camera.view[2][0]) * glm::length(right);
    up = Vec3(camera.view[0][1], camera.view[1][1], camera.view[2][1]) * glm::length(up);
  }
  Vec2 lo(1e30f);
  Vec2 hi(-1e30f);
  for (const Vec2 corner : std::array<Vec2, 4>{{{left, top}, {left + width, top}, {left, top - height},
                                                {left + width, top - height}}}) {
    const auto p = to_screen(camera, origin + right * corner.x + up * corner.y);
    // Bounds of the remaining corners alone would be wrong, so one failed corner drops the box.
    if (!p) return std::nullopt;
    lo = glm::min(lo, p->pixel);
    hi = glm::max(hi, p->pixel);
  }
  return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Rect lines_box(const UiText& text) {
  const Vec2 size(label_width_bound(text.text, text.font_size),
                  static_cast<float>(line_count(text.text)) * text.font_size);
  const Vec2 fraction = alignment_fraction(text.alignment);
  // The fraction shares out the slack: a 60 wide text in a 100 wide rect at 0.5 starts 20 in.
  // Wider text makes the slack negative and spills out.
  return {text.rect.x + (text.rect.width - size.x) * fraction.x, text.rect.y + (text.rect.height - size.y) * fraction.y,
          size.x, size.y};
}

bool overlaps(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

}  // namespace engine
