/*
 * Stretches its rectangle over the parent's and draws each edge in by the matching screen inset,
 * converted to canvas units. It checks in every update but writes only when the insets or the
 * scale changed.
 */
#include "engine/ui/safe_area.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

void SafeArea::awake() { fit(); }

void SafeArea::update() { fit(); }

void SafeArea::fit() {
  const Input* input = world().services().find<Input>();
  const ScreenInsets insets = input ? input->safe_insets() : ScreenInsets{};
  RectTransform& rt = RectTransform::of(game_object());
  const Canvas* canvas = rt.root_canvas();
  const float scale = canvas ? canvas->scale_factor() : 1.0f;
  // The stored scale starts at 0, so the first fit goes through even with no insets.
  if (insets == fitted_ && scale == fitted_scale_) return;
  fitted_ = insets;
  fitted_scale_ = scale;
  // Canvas units are y up: the bottom inset is the low edge's.
  const Vec2 low = Vec2(insets.left, insets.bottom) / scale;
  const Vec2 high = Vec2(insets.right, insets.top) / scale;
  rt.set_anchors(Vec2(0.0f), Vec2(1.0f));
  rt.set_pivot(Vec2(0.5f));
  rt.set_size_delta(-(low + high));
  // With only a top inset of 100 the height shrinks by 100 and the centre drops 50, so the bottom
  // edge stays put.
  rt.set_anchored_position((low - high) * 0.5f);
}

}  // namespace engine
