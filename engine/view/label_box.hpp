#pragma once
// Where world labels land on the screen, so that labels can be kept apart: boxes in pixels of
// the camera's viewport (origin top-left, y down), measured without the font, by a bound on its
// advances that the renderer's test holds the shipped font to.
#include <optional>
#include <string_view>

#include "engine/ui/rect.hpp"
#include "engine/view/render_frame.hpp"

namespace engine {

// No glyph of the world labels (digits, signs, X, the point) advances the pen further than this
// many line heights in the label font.
inline constexpr float k_label_advance_bound = 0.65f;

// An upper bound of the widest line's width, in the units of `line_height`.
float label_width_bound(std::string_view utf8, float line_height);

struct ScreenPoint {
  Vec2 pixel{0.0f};
  float depth = 0.0f;  // ahead of the camera, along its forward axis
};
// None for a point on or behind the camera's plane.
std::optional<ScreenPoint> to_screen(const CameraView& camera, Vec3 world);

// The screen box of a label's lines and outline, as the camera sees it; none when part of it
// lies behind the camera.
std::optional<Rect> label_box(const TextItem& text, const CameraView& camera);

// Where a UI text's lines lie in its box, by the same bound.
Rect lines_box(const UiText& text);

// Edges that only touch do not overlap.
bool overlaps(const Rect& a, const Rect& b);
// Whether `inner` lies wholly inside `outer`, edges included.
bool inside(const Rect& inner, const Rect& outer);

}  // namespace engine
