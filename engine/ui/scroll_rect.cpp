/*
 * Scrolls by shifting the content's anchored position, with limits worked out on world rectangles
 * so that viewport and content compare directly. Setting a position and dragging both end in
 * place_content, which clamps, moves and reports the change. No scroll offset is stored; it is
 * read back from the two rectangles.
 */
#include "engine/ui/scroll_rect.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

void ScrollRect::awake() { RectTransform::of(game_object()); }

RectTransform* ScrollRect::content() const { return content_.get(); }

void ScrollRect::set_content(RectTransform* content) { content_ = content; }

float ScrollRect::horizontal_normalized_position() const {
  const RectTransform* content = content_.get();
  if (!content) return 0.0f;
  const Rect view = RectTransform::of(game_object()).world_rect();
  const Rect inner = content->world_rect();
  const float hidden = inner.width - view.width;
  if (hidden <= 0.0f) return 0.0f;
  // Content 1000 wide at x -200 in a viewport 400 wide at x 0 hides 600, so the position is 200 /
  // 600, about 0.33.
  return std::clamp((view.x - inner.x) / hidden, 0.0f, 1.0f);
}

void ScrollRect::set_horizontal_normalized_position(float value) {
  const RectTransform* content = content_.get();
  if (!content) return;
  const Rect view = RectTransform::of(game_object()).world_rect();
  const float hidden = std::max(content->world_rect().width - view.width, 0.0f);
  place_content(view.x - std::clamp(value, 0.0f, 1.0f) * hidden);
}

void ScrollRect::place_content(float left) {
  RectTransform* content = content_.get();
  if (!content) return;
  const Rect view = RectTransform::of(game_object()).world_rect();
  const Rect inner = content->world_rect();
  const float hidden = std::max(inner.width - view.width, 0.0f);
  // With 600 hidden and the viewport at 0, the left edge may lie from -600 to 0. With nothing
  // hidden both bounds meet and the content is held at the viewport's left edge.
  const float dx = std::clamp(left, view.x - hidden, view.x) - inner.x;
  if (dx == 0.0f) return;
  const float before = horizontal_normalized_position();
  const Transform* parent = content->transform().parent();
  // The last component 0 makes this a direction, so the parent's scale and rotation count but not
  // its position: at scale 2, 30 pixels become 15 units.
  const Vec2 step = parent ? Vec2(parent->world_to_local() * Vec4(dx, 0.0f, 0.0f, 0.0f)) : Vec2(dx, 0.0f);
  content->set_anchored_position(content->anchored_position() + step);
  const float after = horizontal_normalized_position();
  if (after != before) on_value_changed_.invoke(after);
}

void ScrollRect::begin_drag(Vec2 press_point) {
  const RectTransform* content = content_.get();
  drag_start_left_ = content ? content->world_rect().x : 0.0f;
  drag_start_pointer_ = press_point.x;
  dragging_ = true;
  on_begin_drag_.invoke();
}

void ScrollRect::drag_to(Vec2 point) {
  if (!dragging_) return;
  // Measured from the press, not summed step by step, so after overshooting an end the content
  // waits until the pointer is back in range.
  place_content(drag_start_left_ + point.x - drag_start_pointer_);
}

void ScrollRect::end_drag() {
  if (!dragging_) return;
  // Cleared before the listeners run, so they see the drag as finished.
  dragging_ = false;
  on_end_drag_.invoke();
}

}  // namespace engine
