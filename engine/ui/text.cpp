/*
 * Makes sure a label has a rectangle and fades its colour by the groups above it.
 */
#include "engine/ui/text.hpp"

#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

void Text::awake() { RectTransform::of(game_object()); }

Vec4 Text::effective_color() const {
  Vec4 c = color_;
  c.w *= CanvasGroup::alpha_at(game_object());
  return c;
}

}  // namespace engine
