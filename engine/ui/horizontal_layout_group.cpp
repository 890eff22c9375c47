/*
 * Places a row of children by moving their anchored positions, leaving their sizes alone. Each
 * pass collects the active children, measures the row, then steps a cursor from left to right. No
 * placement is kept between passes, so the next one picks up changed sizes, order or activity.
 */
#include "engine/ui/horizontal_layout_group.hpp"

#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

void HorizontalLayoutGroup::awake() { RectTransform::of(game_object()); }

void HorizontalLayoutGroup::on_enable() { layout(); }

void HorizontalLayoutGroup::late_update() { layout(); }

void HorizontalLayoutGroup::layout() {
  const Rect area = RectTransform::of(game_object()).rect();
  std::vector<RectTransform*> row;
  for (Transform* child : transform().children()) {
    GameObject& object = child->game_object();
    if (!object.active_self()) continue;
    if (RectTransform* rt = object.get_component<RectTransform>()) row.push_back(rt);
  }
  // Must come before size() - 1, which is unsigned and would wrap around for an empty row.
  if (row.empty()) return;

  float width = spacing_ * static_cast<float>(row.size() - 1);
  for (const RectTransform* rt : row) width += rt->size().x;
  const Vec2 align = alignment_fraction(child_alignment_);
  const float inner_width = area.width - padding_.left - padding_.right;
  const float inner_height = area.height - padding_.top - padding_.bottom;
  // Measured from the area's left and top edges; a negative surplus spills on both sides.
  float x = padding_.left + (inner_width - width) * align.x;
  for (RectTransform* rt : row) {
    const Rect own = rt->rect();
    const float from_top = padding_.top + (inner_height - own.height) * align.y;
    // Turns a distance from the top into y up: area y -100, height 200, from_top 20 and child
    // height 50 give 30.
    const Vec2 corner(area.x + x, area.y + area.height - from_top - own.height);
    // own.min() is the corner seen from the child's pivot, so subtracting it gives the pivot's
    // target.
    const Vec2 pivot_at = corner - own.min();
    const Vec2 anchored = rt->anchored_position();
    // Adds only the missing move, which works for whatever anchors the child has.
    rt->set_anchored_position(anchored + pivot_at - Vec2(rt->transform().local_position()));
    x += own.width + spacing_;
  }
}

}  // namespace engine
